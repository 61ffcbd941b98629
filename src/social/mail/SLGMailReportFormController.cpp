/*
 * Shows the mails of one kind as a scrolling list. OnOpen takes the kind from the caller, GetHeads
 * turns the model's heads into sorted ids, and ShowRows gives their number to the list, which
 * comes back to FillRow for each row. m_mailListItems is the state they share, so it has to be up
 * to date before ShowRows runs. While the form is open, add and delete events of the same kind
 * change the ids and redraw the rows.
 */
#include "social/mail/SLGMailReportFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailListItem.h"
#include "social/mail/MailUtils.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;

MailList& Mails() { return ModelManager::Get<MailList>(); }

}  // namespace

std::vector<int64_t> SLGMailReportFormController::GetHeads(Kind kind) {
  const auto heads = Mails().GetMailHeads(kind);
  if (!heads) {
    Log::Error("GetMailHeads(mailType) = null ! mailType = {0}", kind);
    return {};
  }
  std::vector<int64_t> ids;
  for (const auto& [id, head] : *heads) {
    // An entry without a usable head is logged here by its key; the second loop leaves it out, so
    // each id returned belongs to a head that exists.
    if (!MailList::ToMailHead(head)) Log::Error("heads.Value = null ! Key = {0}", id);
  }
  for (const auto& head : MailUtils::GetSortedHeads(*heads)) {
    if (const auto mail = MailList::ToMailHead(head)) ids.push_back(mail->Id);
  }
  return ids;
}

void SLGMailReportFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_List.Bind(m_View.ScrollItemRoot.Object(), {this, &Self::FillRow});
}

void SLGMailReportFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Kind::Num stands for no kind: CreateMailListItems then skips GetHeads, and ShowRows turns on
  // the hint for an empty list.
  m_Kind = OpenedWith(userData, Kind::Num);
  CreateMailListItems();
  m_View.TitleText->SetText(MailUtils::MailListTitle(m_Kind));
  WhileOpen().Subscribe<MailList::EADeleteMail>(this, &Self::OnEventRemoveMail);
  WhileOpen().Subscribe<MailList::EAAddMail>(this, &Self::OnEventAddMail);
  const bool isNotice = m_Kind == Kind::SystemNotification || m_Kind == Kind::League;
  m_View.NoHaveMailText->SetText(Localize(isNotice ? "Mail_Combat87" : "Mail_Combat86"));
}

void SLGMailReportFormController::OnClose(const UserData& userData) {
  m_mailListItems.clear();
  m_List.Clear();
  UGuiFormController::OnClose(userData);
}

// A form opened without a kind shows nothing.
void SLGMailReportFormController::CreateMailListItems() {
  m_mailListItems = m_Kind == Kind::Num ? std::vector<int64_t>() : GetHeads(m_Kind);
  ShowRows(false);
}

void SLGMailReportFormController::ShowRows(bool keepPosition) {
  // Opening passes false for keepPosition; the add and delete events pass true, since the player
  // may have scrolled by then.
  m_List.Show(CountOf(m_mailListItems), keepPosition);
  m_View.NoHaveMail.Object()->SetActive(m_mailListItems.empty());
}

void SLGMailReportFormController::FillRow(MailListItem& row, int index) {
  const auto id = ElementAt(m_mailListItems, index);
  if (!id) return;
  row.Setup({.MailType = m_Kind, .MailId = *id});
}

// The list holds one kind; the mail of others is not its business.
void SLGMailReportFormController::OnEventRemoveMail(const MailList::EADeleteMail& event) {
  if (event.MailType != m_Kind) return;
  m_mailListItems = GetHeads(m_Kind);
  ShowRows(true);
}

// A new mail comes at the bottom, below the older ones.
void SLGMailReportFormController::OnEventAddMail(const MailList::EAAddMail& event) {
  if (event.MailType != m_Kind) return;
  m_mailListItems.push_back(event.MailId);
  if (event.MailType == Kind::SystemNotification) DeleteSystemNotificationByLimitCount();
  ShowRows(true);
}

// Beyond the limit, the oldest notices make way.
void SLGMailReportFormController::DeleteSystemNotificationByLimitCount() {
  // With 103 notices and a limit of 100 the excess is 3; with 100 or fewer it is below 1 and
  // nothing is removed.
  const int excess = Mails().GetMailCount(Kind::SystemNotification) - GetIntConst(TableConst::MailLimit);
  if (excess < 1) return;
  std::vector<int64_t> oldestFirst = GetHeads(Kind::SystemNotification);
  std::ranges::reverse(oldestFirst);
  int sent = 0;
  for (const int64_t id : oldestFirst) {
    if (sent == excess) break;
    // An id whose report head cannot be found does not count towards the excess, and the next
    // newer notice is tried instead.
    if (!Mails().GetReportHead(Kind::SystemNotification, id)) continue;
    // m_mailListItems is not changed here: a removed notice leaves the rows when its delete event
    // makes OnEventRemoveMail rebuild the ids.
    MailList::NcRemoveMail(Kind::SystemNotification, id);
    ++sent;
  }
}

}  // namespace velmora
