#pragma once

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/account/GMInput.h"

namespace velmora {

// The operator's console. The server alone decides what a command means and who may give it.
class GMInputFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  using Handles = Messages<Msg::NsGMCommand>;
  void On(const Msg::NsGMCommand& reply);

 private:
  void SendMsg();
  GMInputView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
