/*
 * Adds the controllers of the settings to the registry that FormControllers returns, the
 * operator's console and the world's chronicle among them. A form is entered by its type alone, so
 * a further one needs its include and one more Add.
 */
#include "account/settings/RegisterAccountSettings.h"

#include "account/settings/FeedbackFormController.h"
#include "account/settings/GMInputFormController.h"
#include "account/settings/GameHistoryFormController.h"
#include "account/settings/SettingAccountFormController.h"
#include "account/settings/SettingCenterFormController.h"
#include "account/settings/SettingFormController.h"
#include "account/settings/SettingLangueFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAccountSettings() {
  auto& forms = FormControllers();
  forms.Add<FeedbackFormController>();
  forms.Add<GMInputFormController>();
  forms.Add<GameHistoryFormController>();
  forms.Add<SettingFormController>();
  forms.Add<SettingAccountFormController>();
  forms.Add<SettingCenterFormController>();
  forms.Add<SettingLangueFormController>();
}

}  // namespace velmora
