#include "social/mail/RegisterMail.h"

#include "social/mail/MailFormController.h"
#include "social/mail/SLGCreateMailLetterFormController.h"
#include "social/mail/SLGMailBattleReportFormController.h"
#include "social/mail/SLGMailLetterDetailFormController.h"
#include "social/mail/SLGMailReportFormController.h"
#include "social/mail/SLGResourceCollectionFormController.h"
#include "social/mail/SLGSystemNotificationFormController.h"
#include "social/mail/SLGTransportReportFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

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

}  // namespace velmora
