#include "economy/RegisterEconomy.h"

#include "economy/ConfirmCostSlgPropFormController.h"
#include "economy/quickbuy/QuickBuyFormController.h"
#include "economy/rewards/ItemGetEffectFormController.h"
#include "economy/rewards/ItemGetFormController.h"
#include "economy/rewards/ItemGetWayFormController.h"
#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardShowFormController.h"
#include "economy/speedup/SpeedUpCommonFormController.h"

namespace velmora {

void RegisterEconomy() {
  auto& forms = FormControllers();
  forms.Add<ConfirmCostSlgPropFormController>();
  forms.Add<ItemGetEffectFormController>();
  forms.Add<ItemGetFormController>();
  forms.Add<ItemGetWayFormController>();
  forms.Add<QuickBuyFormController>();
  forms.Add<RandomBoxFormController>();
  forms.Add<RewardShowFormController>();
  forms.Add<SpeedUpCommonFormController>();
}

}  // namespace velmora
