/*
 * Shows one conversation as a row: its date, names, first words, state icons and unread count.
 * RefreshUI keeps the letter ids and works out who the correspondent is, and a tap on the row
 * hands that stored state to the detail form, so the row should be refreshed before it is tapped.
 * Selection is separate state, flipped by its own button and not touched by a refresh.
 */
#include "social/mail/MailLetterItem.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Text.h"
#include "messages/Report.h"
#include "models/ModelManager.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailUtils.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
MailLetterItem::MailLetterItem(const Handle<SceneObject>& go) : Go(go) {
  m_View.Bind(*Go->GetComponent<ReferenceCollector>());
  m_View.Selected->OnClick.Add(this, &MailLetterItem::ClickSelecteBtn);
  Go->GetComponent<CommonButton>()->OnClick.Add(this, &MailLetterItem::OnOpenMailLetterDetailUI);
  OnSelected(false);
}

// The ids are those of one correspondent's letters, and unreadCount covers the whole conversation,
// not just the letter drawn.
void MailLetterItem::RefreshUI(const std::vector<int64_t>& ids, int unreadCount) {
  m_HeadIdList = ids;
  // Cleared ahead of the early returns, so a row whose ids are empty or whose head is not found
  // does not keep the previous correspondent's name.
  talkToName = {};
  if (ids.empty()) return;
  // One letter stands for the conversation: the last id supplies the date, the names and the first
  // words.
  const auto head = MailUtils::GetMailHead<Msg::PbReportHead>(Msg::EMailType::MailLetter, ids.back());
  if (!head || !head->MailHead) return;
  const Msg::PbMailHead& mail = *head->MailHead;
  const MailList::HeadWords words = MailList::WordsOf(*head);
  m_View.DateText->SetText(MailUtils::FormatDate(mail.Ticks, "yyyy-MM-dd HH:mm:ss"));
  // The correspondent is whichever party is not the player. For player 7, a letter from 7 to 9 and
  // one from 9 to 7 both give a talkToId of 9.
  const bool isSendOut = mail.SenderId == ModelManager::Get<UserInfo>().UserId;
  talkToName = isSendOut ? words.ReceiverName : words.SenderName;
  talkToId = isSendOut ? mail.ReceiverId : mail.SenderId;
  SetIcon(isSendOut, unreadCount < 1);
  const Captains& captains = Captains::Instance();
  m_View.LetterTo->SetNameIn("MailPtoP28", captains.Passing(mail.SenderId, words.SenderName),
                             Shown(captains.Passing(mail.ReceiverId, words.ReceiverName)));
  m_View.LetterContent->SetText(ShownLetter(words.FirstWords));
  // The red point follows the unread count alone, so it can be lit beside the sent icon when the
  // letter drawn is the player's own.
  SetRedPoint(unreadCount > 0);
  m_View.LetterCount->SetText(std::to_string(unreadCount));
}

void MailLetterItem::ClickSelecteBtn() {
  isSelected = !isSelected;
  OnSelected(isSelected);
}

// Only draws the mark; isSelected is changed by ClickSelecteBtn, so calling this directly does not
// alter the stored selection.
void MailLetterItem::OnSelected(bool selected) { m_View.SelectedIcon.Object()->SetActive(selected); }

// Exactly one of the three icons is active after this call. A sent letter shows the sent icon
// whatever isRead says; a received one shows the read or the unread icon.
void MailLetterItem::SetIcon(bool isSendOut, bool isRead) {
  m_View.SendOutIcon.Object()->SetActive(isSendOut);
  m_View.ReadIcon.Object()->SetActive(!isSendOut && isRead);
  m_View.NoReadIcon.Object()->SetActive(!isSendOut && !isRead);
}

void MailLetterItem::SetRedPoint(bool shown) { m_View.RedPoint.Object()->SetActive(shown); }

// The flag is inverted: the background is shown for a read row and hidden for an unread one.
void MailLetterItem::SetBgIcon(bool isNoRead) { m_View.BgIcon.Object()->SetActive(!isNoRead); }

// Passes true for isRead, so a letter from someone else gets the read icon here and never the
// unread one.
void MailLetterItem::SetSendMailIcon(int64_t userId) { SetIcon(userId == ModelManager::Get<UserInfo>().UserId, true); }

void MailLetterItem::OnOpenMailLetterDetailUI() {
  UIExtension::OpenUIForm(UIFormId::SLGMailLetterDetail,
                          MailLetterDetailHead{m_HeadIdList, talkToId, talkToName, /*HeadId=*/0});
}

void MailLetterItem::CloseUI() {
  // Go is cleared after the object is destroyed, so a second call does nothing.
  if (Go) Go->Destroy();
  Go = nullptr;
}

}  // namespace velmora
