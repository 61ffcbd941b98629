/*
 * Draws one reward level: its number, its range of times and its goods, whose cells are held by a
 * scope that ends at recycling.
 */
#include "economy/daily/DailyTourRewardInfoItem.h"

#include "core/framework/TextUtility.h"
#include "engine/ui/Text.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

void DailyTourRewardInfoItem::Init() { m_View.Bind(RC()); }

void DailyTourRewardInfoItem::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  // The cells of an earlier setup go first, or the new goods would be added to the old ones.
  m_WhileShown.End();
  const auto param = SetupWith<Param>(userData);
  if (!param) return;
  m_View.Collect->SetText("Lv." + std::to_string(param->Lv));
  m_View.Num->SetText(Utility::Text::FormatPassTime(param->Min) + "-" + Utility::Text::FormatPassTime(param->Max));
  const auto rewards = m_View.Rewards.Object();
  for (const LootResult& reward : param->m_Rewards) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, SlgBagPropNew::Param::Of(reward),
                                     {this, [rewards](SlgBagPropNew& cell) {
                                        cell.SetParent(rewards);
                                        // Each cell goes to the front, so goods that arrive as A,
                                        // B, C stand as C, B, A.
                                        cell.Object()->SetAsFirstSibling();
                                      }});
  }
}

void DailyTourRewardInfoItem::Recycle() {
  m_WhileShown.End();
  UIEntityBase::Recycle();
}

}  // namespace velmora
