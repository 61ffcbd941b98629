#include "economy/daily/RegisterDaily.h"

#include "economy/daily/OnlineRewardFormController.h"
#include "economy/daily/SignFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterDaily() {
  auto& forms = FormControllers();
  forms.Add<OnlineRewardFormController>();
  forms.Add<SignFormController>();
}

}  // namespace velmora
