/*
 * Shows one notice with its title, date, text and attached goods. OnOpen blanks the form, looks up
 * head and body by mail id, and goes on to OnShowNotification only when both are there. That
 * method picks the wording by the notice's type and passes it to ShowInfo, which also has SetProps
 * make the goods cells. m_Head and m_ReportBody are shared by these steps, which use them
 * unchecked and so depend on the test in OnOpen.
 */
#include "social/mail/SLGSystemNotificationFormController.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "panels/helpers/ChatEscape.h"
#include "panels/items/SlgBagPropNew.h"
#include "social/mail/MailUtils.h"

namespace velmora {
namespace {

using Kind = Msg::EMailType;
constexpr int kMailLockedCode = 1137;

// A notice is filed either as the game's or as the alliance's.
template <class Record>
Ref<const Record> Lookup(int64_t mailId, Ref<const Record> (*get)(Kind, int64_t)) {
  // The game's own notices are tried first, so an id filed under both kinds gives the game's
  // record.
  if (auto found = get(Kind::SystemNotification, mailId)) return found;
  return get(Kind::League, mailId);
}

}  // namespace

// The newest of the game's notices whose body has come, or else one that shows as empty.
SLGSystemNotificationFormController::Parameters SLGSystemNotificationFormController::Sample() {
  const auto newest = MailList::ToMailHead(MailUtils::NewestRead(Kind::SystemNotification));
  // With no such notice the id falls back to 1, and if nothing is filed under it the form opens
  // blank.
  return {.MailId = newest ? newest->Id : 1};
}

void SLGSystemNotificationFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.Delete_btn->OnClick.Add(this, &Self::OnClickDelete);
}

void SLGSystemNotificationFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<MailList::EADeleteMail>(this, &Self::OnEventDelete);
  // A reused form shows nothing of the last notice, even when this one is not here.
  Clear();
  const auto notice = OpenedWith<Parameters>(userData);
  if (!notice) return Close();
  m_parameters = *notice;
  m_Head = Lookup<Msg::PbReportHead>(m_parameters.MailId, &MailUtils::GetMailHead<Msg::PbReportHead>);
  m_ReportBody = Lookup<Msg::PbSystemNotificationReportBody>(
      m_parameters.MailId, &MailUtils::GetMailBody<Msg::PbSystemNotificationReportBody>);
  // When either part is missing the form stays open, as blank as Clear left it.
  if (!m_Head || !m_ReportBody) return;
  OnShowNotification();
}

void SLGSystemNotificationFormController::Clear() {
  m_View.TitleText->SetText("");
  m_View.TimeText->SetText("");
  m_View.BodyText->SetText("");
  m_View.Panel.Object()->SetActive(false);
}

void SLGSystemNotificationFormController::OnShowNotification() {
  try {
    // The first parameter holds the notice's type. With no parameters at(0) throws, the handler
    // below logs it, and the form keeps its blank texts.
    const int type = Parse<int>(m_Head->Parameters.at(0));
    if (type == static_cast<int>(Msg::ESystemNotification::Gmsystem)) {
      // A Gmsystem notice carries its own words in the body; the other types build theirs from the
      // type and the head's parameters.
      const MailList::NoticeWords words = MailList::WordsOf(*m_ReportBody);
      ShowInfo(ShownLine(words.Title), NoBreakingSpaces(ShownLine(words.Text)));
    } else {
      ShowInfo(MailUtils::SystemNotificationTitle(type),
               NoBreakingSpaces(MailUtils::SystemNotificationContent(*m_Head, 2)));
    }
  } catch (const std::exception& error) {
    Log::Error("Show NotificationContent is wrong! {0}", ForLog(error.what()));
  }
}

void SLGSystemNotificationFormController::ShowInfo(const ShownText& title, const ShownText& text) {
  m_View.TitleText->SetText(title);
  // The date comes from the body, not from the head.
  m_View.TimeText->SetText(MailUtils::FormatDate(m_ReportBody->Ticks, "yyyy-MM-dd"));
  m_View.BodyText->SetText(text);
  SetProps();
}

// The cells belong to this opening: one that loads after the form has closed is not shown.
void SLGSystemNotificationFormController::SetProps() {
  // The panel depends on the groups alone: a group without attachments still shows it, with no
  // cell inside.
  m_View.Panel.Object()->SetActive(!m_ReportBody->Contains.empty());
  const auto panel = m_View.PropBodyPanel.Object();
  for (const Msg::PbMailContain& contain : m_ReportBody->Contains) {
    for (const Msg::PbResource& resource : contain.Attachs) {
      // Each attachment gets its own cell, so groups of two and one make three. The item's id is
      // in resource.Type, while the kind of goods belongs to the whole group and comes from
      // contain.Type.
      const SlgBagPropNew::Param param{.New = false,
                                       .Num = resource.Num,
                                       .Id = resource.Type,
                                       .ShowTips = true,
                                       .GoodsType = static_cast<LootGoodsType>(contain.Type)};
      // The panel handle is captured by value, as a cell may be ready only after this method has
      // returned.
      UIEntityBase::Pop<SlgBagPropNew>(WhileOpen(), param,
                                       {this, [panel](SlgBagPropNew& cell) { cell.SetParent(panel); }});
    }
  }
}

void SLGSystemNotificationFormController::OnClickDelete() {
  // m_Head is empty when the notice was not found, and the button then does nothing.
  if (!m_Head) return;
  const auto mail = MailUtils::ToMailHead(m_Head);
  if (!mail) return;
  if (mail->Lock == Msg::EMailLock::On) return ErrorCodeManager::ShowMessage(kMailLockedCode);
  // The kind is read from the head because Lookup may have found the notice under either kind, and
  // the removal must name the right one.
  const Kind kind = mail->MailType;
  const int64_t id = m_parameters.MailId;
  // Kind and id are copied into the action, so it does not read the form's members when the player
  // confirms.
  MailUtils::SecondConfirm({}, {this, [kind, id] { MailList::NcRemoveMail(kind, id); }});
}

// Any deletion closes the notice.
void SLGSystemNotificationFormController::OnEventDelete(const MailList::EADeleteMail&) { Close(); }

}  // namespace velmora
