#pragma once

#include <optional>

#include "base/Ref.h"
#include "models/league/League.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueCreatePrompt.h"

namespace velmora {

class LeagueIcon;

// The last look at an alliance about to be founded. OK asks the server; the prompt closes when the alliance exists.
class LeagueCreatePromptFormController : public UGuiFormController {
 public:
  using Parameters = League::LeagueSimpleInfo;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowFlag();

  std::optional<League::LeagueSimpleInfo> m_Info;
  Ref<LeagueIcon> m_Flag;
  bool m_FlagReady = false;
  LeagueCreatePromptView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
