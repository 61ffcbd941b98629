#include "economy/purchase/RegisterPurchase.h"

#include "economy/purchase/ActivityChargeFormController.h"
#include "economy/purchase/ActivityRechargeBoostFormController.h"
#include "economy/purchase/ActivityVelmoraTokenFormController.h"
#include "economy/purchase/ChargeShopFormController.h"
#include "economy/purchase/FirstRechargeFormController.h"
#include "economy/purchase/RechargeGiftPackFormController.h"
#include "economy/purchase/WeekCardFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPurchase() {
  auto& forms = FormControllers();
  forms.Add<ChargeShopFormController>();
  forms.Add<FirstRechargeFormController>();
  forms.Add<WeekCardFormController>();
  forms.Add<RechargeGiftPackFormController>();
  forms.Add<ActivityRechargeBoostFormController>();
  forms.Add<ActivityVelmoraTokenFormController>();
  forms.Add<ActivityChargeFormController>();
  forms.Add<ActivityDailyChargeFormController>();
}

}  // namespace velmora
