#include "economy/rewards/RewardShowFormController.h"

#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardCells.h"

namespace velmora {

RewardShowFormController::Parameters RewardShowFormController::Sample() {
  return RewardShowParameters{RandomBoxFormController::Sample()};
}

void RewardShowFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void RewardShowFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  std::vector<SlgBagPropNew::Param> cells;
  // A currency or a hero in the list shows as what it is, not as the item that happens to have its number.
  for (const LootResult& loot : parameters->LootList) cells.emplace_back(SlgBagPropNew::Param::Of(loot)).New = loot.New;
  ShowRewardCellsFromTop(WhileOpen(), m_View.Content.Object(), cells);
}

}  // namespace velmora
