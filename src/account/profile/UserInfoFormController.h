#pragma once

#include "account/profile/UserInteractFormController.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/account/UserInfo.h"

namespace velmora {

// The public profile of any player. It is opened, or refocused, with that player's id as an int64_t.
class UserInfoFormController : public UGuiFormController {
 public:
  using Parameters = int64_t;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override {
    if (const auto uid = OpenedWith<Parameters>(userData)) InitInfo(*uid);
  }

  using Handles = Messages<Msg::NsGetUserInfo>;
  void On(const Msg::NsGetUserInfo& profile);

 private:
  using Self = UserInfoFormController;

  void InitInfo(int64_t uid);
  void GetUserInfo(int64_t uid);
  void ShowPart(const Msg::PbPart& record);
  void ShowShip(int researchGroup);
  void OnClickShowLeague();

  UserInteractFormController::UserInteractOpenParam m_Player;
  bool m_IsSelf = false;
  UserInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
