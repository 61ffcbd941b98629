#include "social/mail/RegisterMail.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterMail() {}

}  // namespace velmora
