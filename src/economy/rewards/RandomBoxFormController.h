#pragma once

#include "economy/rewards/RewardCells.h"
#include "views/economy/RandomBox.h"

namespace velmora {

// What an opened box held. Takes a list of LootResult, and shows only its items.
class RandomBoxFormController : public RewardListFormController<RandomBoxView, /*ItemsOnly=*/true> {
 public:
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
};

}  // namespace velmora
