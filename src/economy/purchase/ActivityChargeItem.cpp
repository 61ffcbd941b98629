/*
 * Shows one recharge tier as a pooled row. Setup copies the tier's Param, loads a cell for each
 * reward that has a count, and sets the button and its label by whether the tier is reached and
 * claimed. Claim sends the request and lets the loot fly out of the loaded cells. The cells and
 * the click listener live in one scope, which Recycle ends before the row is used again.
 */
#include "economy/purchase/ActivityChargeItem.h"

#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRCumulativerecharge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "models/activities/ActivityDataModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

void ActivityChargeItem::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
}

void ActivityChargeItem::Setup(const UserData& data) {
  UIEntityBase::Setup(data);
  const auto param = data.As<Param>();
  // Without a tier the row keeps no Param, and Claim then returns at once.
  if (!param || !param->m_DR) return m_Param.reset();
  m_Param = *param;
  const DRCumulativerecharge& row = *param->m_DR;
  int index = 0;
  for (const auto& reward : row.item) {
    // Empty slots take no index, so counts of 5, 0 and 3 give two cells, at 0 and 1.
    if (reward.Num == 0) continue;
    const SlgBagPropNew::Param cell{.Num = reward.Num,
                                    .Id = reward.GearReward,
                                    .isShowName = false,
                                    .ShowTips = true,
                                    .GoodsType = static_cast<LootGoodsType>(reward.RewardType)};
    // The callback may run after Setup has returned, so it holds its own copy of the index.
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, cell, {&m_WhileShown, [this, index](SlgBagPropNew& added) {
                                                            m_Items.push_back(RefTo(&added));
                                                            added.InsertInto(m_View.Rewards.Object(), index);
                                                          }});
    ++index;
  }
  const bool claimable = param->m_Finish && !param->m_GetReward;
  m_View.Btn->SetEnable(claimable);
  if (claimable) {
    // Listening through the scope keeps a reused row from sending its claim twice.
    m_WhileShown.Listen(m_View.Btn->OnClick, this, &ActivityChargeItem::Claim);
    m_View.BtnText->SetText(Localize("ActivityText1"));
  } else {
    m_View.BtnText->SetText(Localize(param->m_Finish ? "ActivityText12" : "ActivityText2"));
  }
  m_View.TaskName->SetText(Localize("CumulativeRecharge_6", row.GearDiamond));
}

void ActivityChargeItem::Claim() {
  if (!m_Param) return;
  ActivityDataModel::NcGetActivityCumulativeRecharge(m_Param->m_ActivityId, m_Param->m_DR->Id);
  for (const auto& cell : m_Items) {
    const auto& shown = cell->GetParam();
    // A cell with no data or no object has nothing to fly and no place to fly from.
    if (!shown || !cell->Object()) continue;
    auto effect = ItemGetEffectHelper::CreateEffectParameters();
    effect.AddLoot(shown->GoodsType, shown->Id, static_cast<int>(shown->Num),
                   Utility::UI::RectTransform2ScreenP(cell->Object()->GetComponent<RectTransform>()));
    ItemGetEffectHelper::ShowEffect(std::move(effect));
  }
}

void ActivityChargeItem::Recycle() {
  // Ending the scope first stops cells still loading from being added after the list is cleared.
  m_WhileShown.End();
  m_Items.clear();
  m_Param.reset();
  UIEntityBase::Recycle();
}

}  // namespace velmora
