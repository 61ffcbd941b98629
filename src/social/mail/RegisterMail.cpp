#include "social/mail/RegisterMail.h"

#include "social/mail/MailFormController.h"
#include "social/mail/SLGMailBattleReportFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterMail() {
  auto& forms = FormControllers();
  forms.Add<MailFormController>();
  forms.Add<SLGMailBattleReportFormController>();
}

}  // namespace velmora
