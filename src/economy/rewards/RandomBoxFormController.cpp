#include "economy/rewards/RandomBoxFormController.h"

#include "economy/rewards/RewardCells.h"

namespace velmora {

RandomBoxFormController::Parameters RandomBoxFormController::Sample() {
  // A crate of fish and some money.
  return {{1002, EnumValue(LootGoodsType::Slgprop), 3}, {4, EnumValue(LootGoodsType::Money), 12500}};
}

void RandomBoxFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BG->OnClick.Add(this, &UGuiFormController::Close);
  m_View.Confirm->OnClick.Add(this, &UGuiFormController::Close);
}

void RandomBoxFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto results = OpenedWith<Parameters>(userData);
  if (!results) return Close();
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& loot : *results) {
    if (loot.GoodsType() == LootGoodsType::Slgprop) cells.push_back(SlgBagPropNew::Param::Of(loot));
  }
  ShowRewardCellsFromTop(WhileOpen(), m_View.Content.Object(), cells);
}

}  // namespace velmora
