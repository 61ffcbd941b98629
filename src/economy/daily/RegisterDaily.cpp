#include "economy/daily/RegisterDaily.h"

#include "economy/daily/DailyFormController.h"
#include "economy/daily/DailyMissionFormController.h"
#include "economy/daily/DailyTourArriveCityFormController.h"
#include "economy/daily/DailyTourFormController.h"
#include "economy/daily/DailyTourInfoFormController.h"
#include "economy/daily/OnlineRewardFormController.h"
#include "economy/daily/SignFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterDaily() {
  auto& forms = FormControllers();
  forms.Add<DailyFormController>();
  forms.Add<DailyMissionFormController>();
  forms.Add<DailyTourFormController>();
  forms.Add<DailyTourArriveCityFormController>();
  forms.Add<DailyTourInfoFormController>();
  forms.Add<OnlineRewardFormController>();
  forms.Add<SignFormController>();
}

}  // namespace velmora
