#pragma once

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/account/SettingCenter.h"

namespace velmora {

// The way to the account, the language, the sound, customer service and the notices.
class SettingCenterFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnBack(const UserData& userData) override;

  using Handles = Messages<Msg::NsResetPlayer>;
  void On(const Msg::NsResetPlayer&);

 private:
  void OnClickNotice();
  void OnClickTerms();

  int m_GmCount = 0;
  SettingCenterView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
