/*
 * Lists the tour's reward levels, one DailyTourRewardInfoItem for each DRCitysettlement row, and
 * builds the list anew at each opening.
 */
#include "economy/daily/DailyTourInfoFormController.h"

#include "base/Containers.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitysettlement.h"
#include "economy/daily/DailyTourRewardInfoItem.h"

namespace velmora {

void DailyTourInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &DailyTourInfoFormController::Close);
}

void DailyTourInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto content = m_View.Content.Object();
  // Every level in table order, whatever gaps its ids leave; the rows go back with the opening.
  int place = 0;
  for (const DRCitysettlement& level : TableMgr::Rows<DRCitysettlement>()) {
    DailyTourRewardInfoItem::Param row{.Min = level.Min, .Max = level.Max, .Lv = level.Id};
    for (const auto& reward : level.citySettlement) {
      // An item id of 0 is left out, so the goods of a level follow each other without a blank
      // cell.
      if (reward.CitySettlementItemID == 0) continue;
      row.m_Rewards.push_back({.Id = reward.CitySettlementItemID,
                               .Type = EnumValue(LootGoodsType::Slgprop),
                               .Num = reward.CitySettlementItemNum});
    }
    // The index is copied into the callback when it is made, so the third level goes to place 2
    // whenever its item is ready, whatever the counter has reached by then.
    UIEntityBase::Pop<DailyTourRewardInfoItem>(
        WhileOpen(), row,
        {this, [content, index = place++](DailyTourRewardInfoItem& item) { item.InsertInto(content, index); }});
  }
}

}  // namespace velmora
