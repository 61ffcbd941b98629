/*
 * Adds the controllers of the settings, feedback, language, game history and GM input forms to the
 * shared FormControllers registry. The login, loading and update forms are not among them:
 * RegisterAccountLogin adds those, so both functions are needed for the full set.
 */
#include "account/RegisterAccount.h"

#include "account/settings/FeedbackFormController.h"
#include "account/settings/GMInputFormController.h"
#include "account/settings/GameHistoryFormController.h"
#include "account/settings/SettingAccountFormController.h"
#include "account/settings/SettingCenterFormController.h"
#include "account/settings/SettingFormController.h"
#include "account/settings/SettingLangueFormController.h"

namespace velmora {

void RegisterAccount() {
  auto& forms = FormControllers();
  forms.Add<SettingCenterFormController>();
  forms.Add<SettingAccountFormController>();
  forms.Add<SettingFormController>();
  forms.Add<FeedbackFormController>();
  forms.Add<SettingLangueFormController>();
  forms.Add<GameHistoryFormController>();
  forms.Add<GMInputFormController>();
}

}  // namespace velmora
