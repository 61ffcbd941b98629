#include "economy/rewards/ItemGetFormController.h"

#include "economy/rewards/RandomBoxFormController.h"
#include "economy/rewards/RewardCells.h"

namespace velmora {

ItemGetFormController::Parameters ItemGetFormController::Sample() { return RandomBoxFormController::Sample(); }

void ItemGetFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnOk->OnClick.Add(this, &UGuiFormController::Close);
}

void ItemGetFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto rewards = OpenedWith<Parameters>(userData);
  if (!rewards) return Close();
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& loot : *rewards) cells.push_back(SlgBagPropNew::Param::Of(loot));
  ShowRewardCellsFromTop(WhileOpen(), m_View.Content.Object(), cells);
}

}  // namespace velmora
