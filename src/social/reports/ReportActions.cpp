/*
 * Turns clicks on lock and delete into requests to the mail list, and brings the results back to a
 * form through events. Both actions look the head up afresh by type and id, so they act on its
 * present lock and do nothing once the mail is gone.
 */
#include "social/reports/ReportActions.h"

#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailUtils.h"

namespace velmora {
namespace {

constexpr int kMailLockedCode = 1137;

Ptr<Msg::PbMailHead> HeldHead(Msg::EMailType mailType, int64_t mailId) {
  return MailList::ToMailHead(ModelManager::Get<MailList>().GetMailHead(mailType, mailId));
}

}  // namespace

void ReportActions::ToggleLock(Msg::EMailType mailType, int64_t mailId) {
  const auto head = HeldHead(mailType, mailId);
  if (!head) return;
  const auto lock = head->Lock == Msg::EMailLock::On ? Msg::EMailLock::Off : Msg::EMailLock::On;
  MailList::NcChangeMailLock(mailType, mailId, lock);
}

void ReportActions::Delete(Msg::EMailType mailType, int64_t mailId) {
  const auto head = HeldHead(mailType, mailId);
  if (!head) return;
  if (head->Lock == Msg::EMailLock::On) return ErrorCodeManager::ShowMessage(kMailLockedCode);
  // The mail's type and id are captured by value and the action has no owner, so a confirmation
  // does not need the form that asked.
  MailUtils::SecondConfirm({}, {kUnowned, [mailType, mailId] { MailList::NcRemoveMail(mailType, mailId); }});
}

void ReportActions::Follow(Scope& scope, Msg::EMailType mailType, int64_t mailId, const Handle<Text>& lockLabel,
                           Action onDelete) {
  // Sets the label at once, since the events below tell only of later changes. The captured label
  // is tested again at each change, as it may be gone by then.
  if (const auto head = HeldHead(mailType, mailId); head && lockLabel)
    lockLabel->SetText(MailUtils::LockButtonString(head->Lock));
  scope.Subscribe<MailList::EAChangeLock>(&scope, [mailId, lockLabel](const MailList::EAChangeLock& change) {
    if (change.MailId == mailId && lockLabel) lockLabel->SetText(MailUtils::LockButtonString(change.MailLock));
  });
  scope.Subscribe<MailList::EADeleteMail>(&scope, [mailType, mailId, onDelete](const MailList::EADeleteMail& deleted) {
    if (deleted.MailType == mailType && deleted.MailId == mailId) onDelete();
  });
}

}  // namespace velmora
