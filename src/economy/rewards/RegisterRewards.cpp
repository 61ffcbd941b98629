#include "economy/rewards/RegisterRewards.h"

#include "economy/rewards/ItemGetEffectFormController.h"
#include "economy/rewards/ItemGetFormController.h"
#include "economy/rewards/ItemGetWayFormController.h"
#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardShowFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterRewards() {
  auto& forms = FormControllers();
  forms.Add<ItemGetEffectFormController>();
  forms.Add<ItemGetFormController>();
  forms.Add<ItemGetWayFormController>();
  forms.Add<RandomBoxFormController>();
  forms.Add<RewardShowFormController>();
}

}  // namespace velmora
