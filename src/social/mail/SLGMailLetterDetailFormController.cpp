/*
 * Shows a conversation as a growing column of letters and keeps it current while the form is open.
 * Opening sorts the letter ids into bodies already held and bodies to request, and drawing waits
 * until none is missing. Mail events then append or remove single letters. Each added letter
 * passes through AddItem and AddGrid, which place it below the last one and either scroll down or
 * show a button. m_RootY remembers the last settled scroll position, and scrolling is measured
 * against it.
 */
#include "social/mail/SLGMailLetterDetailFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "engine/text/Shown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "social/mail/MailLetterDetailItem.h"
#include "social/mail/MailUtils.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;

MailList& Mails() { return ModelManager::Get<MailList>(); }

// The result tests false when no body is held, which is how callers decide whether to request one.
Ref<const Msg::PbMailLetterBody> HeldBody(int64_t mailId) {
  return MailUtils::GetMailBody<Msg::PbMailLetterBody>(Kind::MailLetter, mailId);
}

}  // namespace

// Defaulted here, where RectTransform is a complete type; the header only forward-declares it.
SLGMailLetterDetailFormController::SLGMailLetterDetailFormController() = default;
SLGMailLetterDetailFormController::~SLGMailLetterDetailFormController() = default;

// The conversation with the sender of the newest letter held, or an empty one with Bonny.
SLGMailLetterDetailFormController::Parameters SLGMailLetterDetailFormController::Sample() {
  Parameters sample{.ToUserId = 990001, .ToUserName = ForeignText("Bonny"), .HeadId = 1};
  const auto heads = ModelManager::Get<MailList>().GetMailHeads(Kind::MailLetter);
  if (!heads) return sample;
  const auto sorted = MailUtils::GetSortedHeads(*heads);
  const auto newest = sorted.empty() ? nullptr : sorted.front().As<const Msg::PbReportHead>();
  if (!newest || !newest->MailHead) return sample;
  sample = {.ToUserId = newest->MailHead->SenderId, .ToUserName = MailList::WordsOf(*newest).SenderName, .HeadId = 1};
  // Only letters sent by that captain are collected, so the sample holds one side of the
  // conversation.
  for (const auto& packet : sorted) {
    const auto mail = MailList::ToMailHead(packet);
    if (mail && mail->SenderId == sample.ToUserId) sample.MailIds.push_back(mail->Id);
  }
  return sample;
}

void SLGMailLetterDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::CloseUI);
  m_View.SendBtn->OnClick.Add(this, &Self::SendMailLetter);
  m_View.NoReadTipBtn->OnClick.Add(this, &Self::OnReadNewMailLetter);
  m_View.BtnTips->OnClick.Add(this, &Self::OnOpenExplain);
  m_View.ScrollView->OnValueChanged.Add(this, [this](Vector2) { OnChangePos(); });
  m_Root = RectTransform::Of(*m_View.ScrollItemRoot.Object());
  // FillItem reads m_LetterDetailItemList by index, so that list must be updated before
  // m_Items.Show is called.
  m_Items.Bind(m_View.ScrollItemRoot.Object(), m_View.MailLetterDetailItem.Object(), {this, &Self::FillItem});
}

void SLGMailLetterDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<MailList::EAAddMail>(this, &Self::OnEventAddMail);
  WhileOpen().Subscribe<MailList::EAGetBody>(this, &Self::OnEventGetMailBody);
  WhileOpen().Subscribe<MailList::EADeleteMail>(this, &Self::OnEventDelete);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& head = *found;
  m_HeadIdList = head.MailIds;
  m_UserId = head.ToUserId;
  m_UserName = head.ToUserName;
  m_IconId = head.HeadId;
  // The page's title is the page's own text element: the name reaches it judged by the directory all the same.
  m_View.ContactName->SetText(Shown(Captains::Instance().Passing(m_UserId, m_UserName)));
  MoveRootTo(0);
  // The height and the resting position must be set before OnRefresh, since AddGrid computes the
  // scroll target from one and the player's distance from the other.
  m_ScrollViewHeigt = RectTransform::Of(*m_View.ScrollView.Object())->Height();
  m_RootY = RootY();
  OnRefresh();
}

// Whatever way the form closes, the next conversation starts with no view of this one.
void SLGMailLetterDetailFormController::OnClose(const UserData& userData) {
  ClearItem();
  m_NoBodyHeadIdList.clear();
  m_MailLetterBodyList.clear();
  MoveRootTo(0);
  m_CurGridHeight = 0;
  m_Root->SetHeight(0);
  m_HaveBody = true;
  m_IsNewMail = false;
  m_UserName = {};
  m_View.NoReadTipBtn.Object()->SetActive(false);
  UGuiFormController::OnClose(userData);
}

// Bodies are appended without clearing m_MailLetterBodyList first; OnClose has to leave it empty,
// or letters would appear twice on the next opening.
void SLGMailLetterDetailFormController::OnRefresh() {
  m_NoBodyHeadIdList.clear();
  for (const int64_t id : m_HeadIdList) {
    if (const auto body = HeldBody(id)) {
      m_MailLetterBodyList.push_back({id, body});
    } else {
      m_NoBodyHeadIdList.push_back(id);
    }
  }
  SortByTicks();
  if (m_NoBodyHeadIdList.empty()) return OnShowMailBody();
  for (const int64_t id : m_NoBodyHeadIdList) RequestBodyFromServer(id);
}

void SLGMailLetterDetailFormController::RequestBodyFromServer(int64_t mailId) {
  MailList::RequestBody(Kind::MailLetter, mailId);
}

void SLGMailLetterDetailFormController::SortByTicks() {
  // Ascending by Ticks, and stable, so letters with equal Ticks keep their order. Body is
  // dereferenced, so no entry may hold a null one.
  std::ranges::stable_sort(m_MailLetterBodyList, {}, [](const Letter& letter) { return letter.Body->Ticks; });
}

void SLGMailLetterDetailFormController::OnShowMailBody() {
  ClearItem();
  for (const Letter& letter : m_MailLetterBodyList) AddItem(letter);
  // Moves down regardless of where the player was, as the whole column has just been rebuilt.
  MoveRootTo(m_NewPos);
  m_RootY = RootY();
}

// Only the letters between the player and this correspondent belong here.
bool SLGMailLetterDetailFormController::IsOfContact(const Msg::PbMailLetterBody& body) const {
  return IsBetweenUs(body.SendId, body.ReceiveId);
}

// Compares whichever party is not the player. With the player as 10 and the correspondent as 20,
// 10 to 20 and 20 to 10 match, while 30 to 10 does not.
bool SLGMailLetterDetailFormController::IsBetweenUs(int64_t senderId, int64_t receiverId) const {
  const int64_t self = ModelManager::Get<UserInfo>().UserId;
  return (senderId == self ? receiverId : senderId) == m_UserId;
}

void SLGMailLetterDetailFormController::AddItem(const Letter& letter) {
  if (!IsOfContact(*letter.Body)) return;
  // The height so far is the new letter's offset, so AddGrid must come after this. With items 250
  // high, the offsets run 0, 250, 500.
  m_LetterDetailItemList.push_back({letter.MailId, letter.Body, m_CurGridHeight});
  m_Items.Show(static_cast<int>(m_LetterDetailItemList.size()));
  AddGrid(MailLetterDetailItem::m_ItemHeigt);
}

void SLGMailLetterDetailFormController::FillItem(MailLetterDetailItem& item, int index) {
  const View& view = m_LetterDetailItemList.at(index);
  item.RefreshUI(*view.Body, m_IconId);
  item.SetLocalPosition(view.Offset);
}

void SLGMailLetterDetailFormController::AddGrid(float height) {
  m_IsNewMail = true;
  // Distance is taken from the last settled position. If that was 1000 and the list now stands at
  // 650, the 350 between them exceeds m_DeltY, so the list stays put and the button shows.
  const bool isAway = std::abs(m_RootY - RootY()) > m_DeltY;
  m_View.NoReadTipBtn.Object()->SetActive(isAway);
  m_CurGridHeight += height;
  m_Root->SetHeight(m_CurGridHeight);
  // Scrolls just far enough to show the end of the column. In a view 600 high, a column of 500
  // gives 0 and one of 750 gives 150.
  m_NewPos = m_CurGridHeight < m_ScrollViewHeigt ? 0 : m_CurGridHeight - m_ScrollViewHeigt;
  // Leaves m_IsNewMail true and m_RootY unchanged, so that OnChangePos can finish the move once
  // the player scrolls back.
  if (isAway) return;
  MoveRootTo(m_NewPos);
  m_IsNewMail = false;
  m_RootY = RootY();
}

void SLGMailLetterDetailFormController::ClearItem() {
  m_LetterDetailItemList.clear();
  m_Items.Clear();
  m_CurGridHeight = 0;
}

void SLGMailLetterDetailFormController::MoveRootTo(float y) {
  m_Root->SetAnchoredPosition({m_Root->AnchoredPosition().x, y});
}

float SLGMailLetterDetailFormController::RootY() { return m_Root->AnchoredPosition().y; }

void SLGMailLetterDetailFormController::OnEventGetMailBody(const MailList::EAGetBody& event) {
  if (!event.MailBody) return;
  // Remembers whether this body was being waited for. With 5 and 7 missing, the arrival of 5 draws
  // nothing, and that of 7 empties the list and draws the conversation.
  const bool wasMissing = std::erase(m_NoBodyHeadIdList, event.MailId) > 0;
  const bool isKnown =
      std::ranges::any_of(m_MailLetterBodyList, [&](const Letter& letter) { return letter.MailId == event.MailId; });
  if (!IsOfContact(*event.MailBody) || isKnown) return;
  m_MailLetterBodyList.push_back({event.MailId, event.MailBody});
  SortByTicks();
  // m_HaveBody is set by the latest letter announced in OnEventAddMail. While it is false, an
  // arriving body is appended to the column instead of completing the first load.
  if (m_HaveBody) {
    if (wasMissing && m_NoBodyHeadIdList.empty()) OnShowMailBody();
  } else {
    m_HeadIdList.push_back(event.MailId);
    AddItem({event.MailId, event.MailBody});
  }
}

void SLGMailLetterDetailFormController::OnEventAddMail(const MailList::EAAddMail& event) {
  if (event.MailType != Kind::MailLetter) return;
  const auto body = HeldBody(event.MailId);
  m_HaveBody = static_cast<bool>(body);
  if (body) {
    if (IsOfContact(*body)) {
      m_HeadIdList.push_back(event.MailId);
      m_MailLetterBodyList.push_back({event.MailId, body});
      // The reference into m_MailLetterBodyList stays valid because AddItem changes only the list
      // of views.
      AddItem(m_MailLetterBodyList.back());
    }
  } else if (const auto head = MailList::ToMailHead(Mails().GetMailHead(Kind::MailLetter, event.MailId));
             head && IsBetweenUs(head->SenderId, head->ReceiverId)) {
    // Fetching a body reads the letter at the server, so another captain's letter is left for its own conversation.
    RequestBodyFromServer(event.MailId);
  }
  DeleteMailLetterByLimitCount();
}

// Of the correspondent's letters, the oldest goes once there are more than the server keeps.
void SLGMailLetterDetailFormController::DeleteMailLetterByLimitCount() {
  const auto heads = Mails().GetMailHeads(Kind::MailLetter);
  if (!heads) return;
  int count = 0;
  Ptr<const Msg::PbMailHead> oldest;
  for (const auto& [id, head] : *heads) {
    const auto mail = MailList::ToMailHead(head);
    if (!mail || (mail->SenderId != m_UserId && mail->ReceiverId != m_UserId)) continue;
    ++count;
    if (!oldest || mail->Ticks < oldest->Ticks) oldest = mail;
  }
  if (oldest && count > GetIntConst(TableConst::MailLimit)) MailList::NcRemoveMail(Kind::MailLetter, oldest->Id);
}

// Only this letter's view goes; the others keep their places.
void SLGMailLetterDetailFormController::OnEventDelete(const MailList::EADeleteMail& event) {
  if (event.MailType != Kind::MailLetter) return;
  std::erase(m_HeadIdList, event.MailId);
  std::erase_if(m_MailLetterBodyList, [&](const Letter& letter) { return letter.MailId == event.MailId; });
  // Later views have moved up an index, so the rows are shown again from the list. Offsets and
  // m_CurGridHeight stay: with items 250 high, removing the second of three leaves 0 and 500, and
  // the next letter goes to 750.
  if (std::erase_if(m_LetterDetailItemList, [&](const View& view) { return view.MailId == event.MailId; }) > 0)
    m_Items.Show(static_cast<int>(m_LetterDetailItemList.size()));
}

// The reply shows when the server sends it back.
void SLGMailLetterDetailFormController::SendMailLetter() {
  const auto input = m_View.InputField;
  const std::string text = input->GetText();
  // Blank text is refused with a message and stays in the field.
  if (IsBlank(text)) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText4");
  MailList::NcAddMailLetter(m_UserId, m_UserName, text, m_IconId);
  input->SetText("");
}

void SLGMailLetterDetailFormController::OnReadNewMailLetter() {
  m_View.NoReadTipBtn.Object()->SetActive(false);
  MoveRootTo(m_NewPos);
  m_IsNewMail = false;
  // Read back after the move, so the next letter is measured from here.
  m_RootY = RootY();
}

void SLGMailLetterDetailFormController::OnChangePos() {
  // Acts only while a new letter is waiting. With a settled position of 1000, scrolling back from
  // 600 to 750 brings the distance to 250, below m_DeltY, and the list jumps to the newest letter.
  if (!m_IsNewMail || std::abs(RootY() - m_RootY) >= m_DeltY) return;
  MoveRootTo(m_NewPos);
  m_RootY = RootY();
  m_View.NoReadTipBtn.Object()->SetActive(false);
  m_IsNewMail = false;
}

void SLGMailLetterDetailFormController::OnOpenExplain() {
  UIExtension::OpenUIForm(
      UIFormId::PromptMessage,
      PromptMessageParam{.Title = Localize("MailPtoP25"),
                         .Content = Format("1、{0}\n 2、{1}"_markup, Localize("MailPtoP26"), Localize("MailPtoP27"))});
}

}  // namespace velmora
