/*
 * Shows the goods of one reward under a title: OnOpen resolves the reward type and id into loot
 * entries and fills the rewards panel with a cell for each.
 */
#include "economy/items/ShowRewardsFormController.h"

#include <vector>

#include "base/Enum.h"
#include "data/LootUtil.h"
#include "engine/ui/Text.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

ShowRewardsFormController::Parameters ShowRewardsFormController::Sample() {
  return ShowRewardsParam("Day 7", EnumValue(LootGoodsType::Slgprop), 1002);
}

void ShowRewardsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void ShowRewardsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Cells of an earlier opening are dropped before the new ones are asked for.
  m_Cells.End();
  const auto param = OpenedWith<ShowRewardsParam>(userData);
  if (!param) return Close();
  m_View.Title->SetText(param->Title);
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(param->RewardType, param->RewardId)) {
    cells.push_back({.Num = int64_t{loot.Num}, .Id = loot.Id, .GoodsType = loot.GoodsType()});
  }
  SlgBagPropNew::Fill(m_Cells, m_View.Rewards.Object(), cells);
  // Only y goes back to 0, so a list that was moved starts from there again while x and z keep
  // their values.
  const Vector3 position = m_View.Rewards.Object()->LocalPosition();
  m_View.Rewards.Object()->SetLocalPosition({position.x, 0, position.z});
}

void ShowRewardsFormController::OnClose(const UserData& userData) {
  m_Cells.End();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora
