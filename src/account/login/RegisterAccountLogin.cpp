/*
 * Hands the loading, login and update controllers to the FormControllers registry, apart from the
 * settings forms, which RegisterAccount adds.
 */
#include "account/login/RegisterAccountLogin.h"

#include "account/login/LoadingFormController.h"
#include "account/login/LoginFormController.h"
#include "account/login/UpgradeFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAccountLogin() {
  auto& forms = FormControllers();
  forms.Add<LoadingFormController>();
  forms.Add<LoginFormController>();
  forms.Add<UpgradeFormController>();
}

}  // namespace velmora
