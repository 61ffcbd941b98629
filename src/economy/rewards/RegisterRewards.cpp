/*
 * Adds the reward forms to the form registry, and links the bag model's event for an opened random
 * box to the form that shows its contents. StartRewards must come after RegisterRewards if an
 * event is to find its form registered.
 */
#include "economy/rewards/RegisterRewards.h"

#include "economy/rewards/ItemGetEffectFormController.h"
#include "economy/rewards/ItemGetFormController.h"
#include "economy/rewards/ItemGetWayFormController.h"
#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardShowFormController.h"
#include "models/player/UserBagModel.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

void OnRandomBoxOpened(const UserBagModel::EARandomBoxOpened& opened) {
  // The results become the form's user data, which must hold a list of LootResult.
  UIExtension::OpenUIForm(UIFormId::RandomBox, opened.Results);
}

}  // namespace

void RegisterRewards() {
  auto& forms = FormControllers();
  forms.Add<ItemGetEffectFormController>();
  forms.Add<ItemGetFormController>();
  forms.Add<ItemGetWayFormController>();
  forms.Add<RandomBoxFormController>();
  forms.Add<RewardShowFormController>();
}

void StartRewards() { UserBagModel::EARandomBoxOpened::Subscribe(&OnRandomBoxOpened); }

}  // namespace velmora
