#include "account/settings/GMInputFormController.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"
#include "models/player/UserInfo.h"

namespace velmora {

void GMInputFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<Button>("CloseButton")->OnClick.Add(this, &GMInputFormController::Close);
  RC().Get<Button>("SendButton")->OnClick.Add(this, &GMInputFormController::SendMsg);
}

void GMInputFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void GMInputFormController::On(const Msg::NsGMCommand& reply) { RC().Get<Text>("ResponseText")->SetText(reply.Ret); }

void GMInputFormController::SendMsg() {
  const std::string command = RC().Get<InputField>("InputField")->GetText();
  if (command.empty()) return RC().Get<Text>("ResponseText")->SetText("Please Input GMCommand");
  UserInfo::NcGMCommand(command);
}

}  // namespace velmora
