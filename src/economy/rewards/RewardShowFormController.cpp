#include "economy/rewards/RewardShowFormController.h"

#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardCells.h"

namespace velmora {

RewardShowFormController::Parameters RewardShowFormController::Sample() {
  return RewardShowParameters{RandomBoxFormController::Sample()};
}

void RewardShowFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  std::vector<SlgBagPropNew::Param> cells;
  // A currency or a hero in the list shows as what it is, not as the item that happens to have its number.
  for (const LootResult& loot : parameters->LootList) cells.emplace_back(SlgBagPropNew::Param::Of(loot)).New = loot.New;
  ShowRewardCellsFromTop(*this, cells);
}

}  // namespace velmora
