#include "account/RegisterAccount.h"

#include "account/login/LoadingFormController.h"
#include "account/login/LoginFormController.h"

namespace velmora {

void RegisterAccount() {
  auto& forms = FormControllers();
  forms.Add<LoginFormController>();
  forms.Add<LoadingFormController>();
}

}  // namespace velmora
