#include "economy/purchase/RegisterPurchase.h"

#include "economy/purchase/ChargeShopFormController.h"
#include "economy/purchase/RechargeOfferForms.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPurchase() {
  auto& forms = FormControllers();
  forms.Add<ChargeShopFormController>();
  forms.Add<FirstRechargeFormController>();
  forms.Add<WeekCardFormController>();
}

}  // namespace velmora
