/*
 * Passes the typed line to UserInfo as a command and shows the text of the reply. The reply
 * handler is added at each opening and tied to WhileOpen, so it lasts no longer than the form is
 * open.
 */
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
  m_View.Bind(RC());
  m_View.CloseButton->OnClick.Add(this, &GMInputFormController::Close);
  m_View.SendButton->OnClick.Add(this, &GMInputFormController::SendMsg);
}

void GMInputFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void GMInputFormController::On(const Msg::NsGMCommand& reply) { m_View.ResponseText->SetText(reply.Ret); }

void GMInputFormController::SendMsg() {
  const std::string command = m_View.InputField->GetText();
  // An empty line is answered here and goes no further. Nothing is trimmed, so a single space
  // counts as a command.
  if (command.empty()) return m_View.ResponseText->SetText("Please Input GMCommand");
  UserInfo::NcGMCommand(command);
}

}  // namespace velmora
