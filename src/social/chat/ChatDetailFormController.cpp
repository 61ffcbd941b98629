/*
 * Offers three ways on from a tapped player, whose id and name OnOpen keeps for the buttons.
 * Details and letter close the chat and open their own form, while the private talk hands the
 * player to the chat form that is already there.
 */
#include "social/chat/ChatDetailFormController.h"

#include "core/widgets/CommonButton.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "models/chat/ChatScreenParams.h"
#include "models/mail/MailScreenParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/account/Profile.h"
#include "ui/ids/social/Chat.h"
#include "ui/ids/social/Mail.h"

namespace velmora {

void ChatDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.DetailButton->OnClick.Add(this, &Self::OnDetailClick);
  m_View.ChatButton->OnClick.Add(this, &Self::OnChatClick);
  m_View.MailLetter->OnClick.Add(this, &Self::OnMailClick);
  m_View.CloseButton->OnClick.Add(this, &Self::Close);
}

void ChatDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Param>(userData);
  if (!found) return Close();
  const Param& param = *found;
  m_UserId = param.m_UserId;
  m_UserName = param.m_UserName;
  m_View.Name->SetText(Shown(m_UserName));
}

void ChatDetailFormController::OnDetailClick() {
  Close();
  UIExtension::CloseUIForm(UIFormId::Chat);
  UIExtension::OpenUIForm(UIFormId::UserInfo, m_UserId);
}

void ChatDetailFormController::OnChatClick() {
  // With no chat open or loading there is nothing to refocus; the tap does nothing and this form
  // stays.
  if (!UIExtension::IsOpenOrLoading(UIFormId::Chat)) return;
  Close();
  // The members can still be read after Close, as this class clears them at no point; only the
  // next opening overwrites them.
  UIExtension::RefocusUIForm(
      UIFormId::Chat,
      ChatParam{.m_Channel = Msg::EChatChannelType::Private, .m_UserId = m_UserId, .m_UserName = m_UserName});
}

void ChatDetailFormController::OnMailClick() {
  UIExtension::OpenUIForm(
      UIFormId::SLGCreateMailLetter,
      OpenCreateLetterUIParam{.m_LtterParameter = {.ToUserId = m_UserId, .ToUserName = m_UserName}});
  Close();
  UIExtension::CloseUIForm(UIFormId::Chat);
}

}  // namespace velmora
