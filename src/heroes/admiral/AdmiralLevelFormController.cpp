/*
 * Lists the rows of the admiral level table in a scrolling list, one cell per level, and opens it
 * at the player's level. OnInit collects and sorts the rows once; OnOpen shows the list and
 * OnClose clears it. ReloadItem fills a cell from the row at its index, and both the scroll
 * position and the reached mark treat index 0 as level 1.
 */
#include "heroes/admiral/AdmiralLevelFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {
namespace {

constexpr float kRewardScale = 0.7f;

}  // namespace

// The order is a contract with ShowValues, which writes these texts to its labels by index; moving
// one here puts it under the wrong label.
std::array<std::string, 5> AdmiralLevelFormController::ValueTexts(const DRMainlord& row) {
  return {Format("{0}", row.Activ), Format("{0}", row.Activnum),
          Utility::Text::FormatTime(row.FreeAcceleration, "{0}D {1:D2}:{2:D2}:{3:D2}"), Format("{0}", row.TreasureNum),
          Format("{0}", row.TalentPoint)};
}

void AdmiralLevelFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &AdmiralLevelFormController::Close);
  m_LoopScrollView.Bind(m_View.ScrollView.Object(), {this, &AdmiralLevelFormController::ReloadItem});
  for (const DRMainlord& row : TableMgr::Rows<DRMainlord>()) m_MainlordData.emplace_back(&row);
  // Position stands for level from here on, so the rows must be in level order and are expected to
  // start at 1 without gaps.
  std::ranges::stable_sort(m_MainlordData, {}, [](const auto& row) { return row->Level; });
}

void AdmiralLevelFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_LoopScrollView.Show(CountOf(m_MainlordData));
  // Level 12 scrolls to index 11. The lower bound keeps a level of 0 from asking for index -1.
  m_LoopScrollView.MoveToIndex(std::max(ModelManager::Get<UserInfo>().UserLevel - 1, 0));
}

void AdmiralLevelFormController::OnClose(const UserData& userData) {
  m_LoopScrollView.Clear();
  UGuiFormController::OnClose(userData);
}

void AdmiralLevelFormController::ReloadItem(ListCell& cell, int index) {
  const DRMainlord& row = *m_MainlordData[index];
  AdmiralLevelView::ItemView item;
  item.Bind(cell.RC());
  ShowValues(item, row);
  item.LabLv->SetText(Localize("SlgBuildingNameGrade", row.Level));
  // At level 5 the cells with index 0 to 4 are marked, which are levels 1 to 5.
  item.Geted.Object()->SetActive(index < ModelManager::Get<UserInfo>().UserLevel);
  const auto rewards = item.Rewards.Object();
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(row.LevelRewardType, row.LevelReward)) {
    // The reward cells are tied to the time this list cell is shown. The callback holds its own
    // copy of the parent handle, since the view it came from is local to this call; the item
    // inside the callback is the reward, not that view.
    UIEntityBase::Pop<SlgBagPropNew>(cell.WhileShown(), SlgBagPropNew::Param::Of(loot),
                                     {this, [rewards](SlgBagPropNew& item) {
                                        item.SetParent(rewards);
                                        item.SetScale({kRewardScale, kRewardScale, 1});
                                      }});
  }
}

}  // namespace velmora
