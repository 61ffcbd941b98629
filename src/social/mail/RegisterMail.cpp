#include "social/mail/RegisterMail.h"

#include "social/mail/MailFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterMail() { FormControllers().Add<MailFormController>(); }

}  // namespace velmora
