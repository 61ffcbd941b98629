#pragma once

#include "economy/rewards/RewardCells.h"
#include "views/economy/ItemGet.h"

namespace velmora {

// What the player has received. Takes a list of LootResult.
class ItemGetFormController : public RewardListFormController<ItemGetView, /*ItemsOnly=*/false> {
 public:
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora
