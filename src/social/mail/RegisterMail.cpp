/*
 * Connects the mail feature to the client in two steps: one adds its form controllers to the
 * shared registry, the other subscribes two handlers to the mail list's events. After that a shown
 * mail is turned into the form that fits its type, and an arrived list is passed on to the mail
 * window. The handlers keep no state; what they need comes with the event.
 */
#include "social/mail/RegisterMail.h"

#include "messages/Mail.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "social/mail/MailFormController.h"
#include "social/mail/SLGCreateMailLetterFormController.h"
#include "social/mail/SLGMailBattleReportFormController.h"
#include "social/mail/SLGMailLetterDetailFormController.h"
#include "social/mail/SLGMailReportFormController.h"
#include "social/mail/SLGResourceCollectionFormController.h"
#include "social/mail/SLGSystemNotificationFormController.h"
#include "social/mail/SLGTransportReportFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
namespace {

using Kind = MailList::Kind;

// Letters and transport reports are shown by the screens that list them.
void OnShowMail(const MailList::EAShowMail& shown) {
  // The event must carry a head that converts to a mail head, since the result is dereferenced at
  // once.
  const Msg::PbMailHead& mail = *MailList::ToMailHead(shown.Head);
  switch (mail.MailType) {
    case Kind::BattleReport:
    case Kind::KillMonsterReport:
      UIExtension::OpenUIForm(
          UIFormId::SLGMailBattleReport,
          BattleReportParam{
              .Head = shown.Head, .MailType = mail.MailType, .MailId = mail.Id, .IsShare = shown.IsShare});
      break;
    // This form gets the body that came with the event, cast to its own type, while the battle
    // report above gets the head.
    case Kind::CollectionReport:
      UIExtension::OpenUIForm(
          UIFormId::SLGResourceCollection,
          ResourceCollectionParam{.MailId = mail.Id, .body = shown.Body.As<Msg::PbCollectionReportBody>()});
      break;
    // Both kinds share one form and hand over nothing but the id.
    case Kind::SystemNotification:
    case Kind::League:
      UIExtension::OpenUIForm(UIFormId::SLGSystemNotification, SystemNotificationParam{.MailId = mail.Id});
      break;
    default: break;
  }
}

// The folder's type goes along, so the window can tell which list has come.
void OnListArrived(const MailList::EAListArrived& arrived) {
  UIExtension::RefocusUIForm(UIFormId::Mail, arrived.MailType);
}

}  // namespace

void RegisterMail() {
  auto& forms = FormControllers();
  forms.Add<MailFormController>();
  forms.Add<SLGMailBattleReportFormController>();
  forms.Add<SLGResourceCollectionFormController>();
  forms.Add<SLGSystemNotificationFormController>();
  forms.Add<SLGTransportReportFormController>();
  forms.Add<SLGCreateMailLetterFormController>();
  forms.Add<SLGMailLetterDetailFormController>();
  forms.Add<SLGMailReportFormController>();
}

void StartMail() {
  MailList::EAShowMail::Subscribe(&OnShowMail);
  MailList::EAListArrived::Subscribe(&OnListArrived);
}

}  // namespace velmora
