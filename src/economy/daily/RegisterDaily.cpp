/*
 * Adds the daily form controllers to the shared form registry and, in a separate step, ties the
 * tour's arrival gift to the form that shows it. The steps are apart because adding a form needs
 * only the registry, while the subscription needs a bus to subscribe to.
 */
#include "economy/daily/RegisterDaily.h"

#include "economy/daily/DailyFormController.h"
#include "economy/daily/DailyMissionFormController.h"
#include "economy/daily/DailyTourArriveCityFormController.h"
#include "economy/daily/DailyTourFormController.h"
#include "economy/daily/DailyTourInfoFormController.h"
#include "economy/daily/OnlineRewardFormController.h"
#include "economy/daily/SignFormController.h"
#include "models/daily/DailyTourModel.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/economy/Daily.h"

namespace velmora {
namespace {

// Passes on just the city's id, which is all the form is opened with here.
void OnArrivalGift(const DailyTourModel::EAArrivalGift& gift) {
  UIExtension::OpenUIForm(UIFormId::DailyTourArriveCity, gift.CityId);
}

}  // namespace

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

void StartDaily() { DailyTourModel::EAArrivalGift::Subscribe(&OnArrivalGift); }

}  // namespace velmora
