#pragma once

#include <string>

#include "base/ForeignText.h"
#include "engine/scene/Math.h"
#include "ui/FormId.h"
#include "ui/UIFormController.h"
#include "views/account/UserInteract.h"

namespace velmora {

// What can be done with another player: write, talk, send help, confer a rank.
class UserInteractFormController : public UGuiFormController {
 public:
  struct UserInteractOpenParam {
    int64_t Uid = 0;
    ForeignText Name;
    int64_t LeagueId = 0;
    Vector2Int Pos{};
    int IconId = 0;
    bool IsReinforeRoomOpen = false;
    int64_t Power = 0;
    int Level = 0;
  };
  using Parameters = UserInteractOpenParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = UserInteractFormController;

  void WriteLetter();
  void StartChat();
  void SendTransport();
  void SendReinforcement();
  void ConferRank();
  void OpenMarchForm(FormId form) const;

  UserInteractOpenParam m_Param;
  UserInteractView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
