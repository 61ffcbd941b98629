/*
 * Builds sample activities and drives the reward slot and the daily tour panel. For a welfare day,
 * SetState gives the slot its day and marks, and SetRearwd puts an item cell in it whose click
 * comes back to OnClickItem. That click either shows why the day can't be claimed, or sends the
 * claim and flies the reward in. The panel views bind to the collector that their base class
 * prepares, and read their model on each SetData.
 */
#include "economy/WelfareViews.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityUtil.h"
#include "data/rows/DRActivitycenter.h"
#include "data/rows/DRSevendays.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/activities/SevenDayWelfareModel.h"
#include "models/daily/DailyTourModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

Msg::PbActivity SampleActivity(Msg::EActivityType kind) {
  const DateTime start(2026, 5, 29);
  Msg::PbActivity sample({.Id = ActivityUtil::GenID(1, EnumValue(kind)),
                          .Des = "Activitycenter_ActivityDesc1",
                          .Type = EnumValue(kind),
                          .StartTime = start.Ticks(),
                          .EndTime = start.AddDays(14).Ticks(),
                          .GroupId = 1});
  // Each kind tells of itself in the words of its own row in the activity centre's table.
  for (const DRActivitycenter& row : TableMgr::Rows<DRActivitycenter>()) {
    // The first row of this kind wins; with none, the name stays unset and the description keeps
    // its default.
    if (row.ActivityType != EnumValue(kind)) continue;
    sample.Name = row.ActivityName.key;
    sample.Des = row.ActivityDesc.key;
    break;
  }
  // Where the player takes part in one of this kind, show that one, with its progress.
  const auto& store = ModelManager::Get<ActivityDataModel>();
  // Only the id and group come from the player's activity. The name, description and two-week span
  // stay those of the sample, and the group stays 1 if the store has none for that id.
  for (const auto& [id, data] : store.ActivityData) {
    if (ActivityUtil::GetActivityType(id) != EnumValue(kind)) continue;
    sample.Id = id;
    sample.GroupId = ValueOr(store.GroupIdDic, id, sample.GroupId);
    break;
  }
  return sample;
}

void WelfareItem::SetState(int activityId, const ActivitySevenDay& welfare, int canGetDay) {
  m_ActivityId = activityId;
  m_Welfare = welfare;
  m_CanGetDay = canGetDay;
  // A day still ahead shows neither mark. With canGetDay 3, day 4 has both hidden, while day 3
  // shows the claim mark, or the claimed mark once received.
  if (canGetDay < welfare.m_DR->DayNum) {
    m_Geted->SetActive(false);
    m_CanSign->SetActive(false);
    return;
  }
  m_Geted->SetActive(welfare.m_Received);
  m_CanSign->SetActive(!welfare.m_Received);
}

void WelfareItem::SetRearwd(int rewardId, int num, int type) {
  // Must come first: it sends the last cell away and zeroes the reward fields that are set next.
  Release();
  m_RewardId = rewardId;
  m_RewardNum = num;
  m_RewardType = type;
  SlgBagPropNew::Param cell{.Num = num, .Id = rewardId, .GoodsType = static_cast<LootGoodsType>(type)};
  cell.ClilckAction = {this, [this](SlgBagPropNew&) { OnClickItem(); }};
  // The cell belongs to this showing: one that loads after the next refill or a close goes back to its pool.
  UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, cell,
                                   {this, [this](SlgBagPropNew& added) { added.SetParent(m_ItemParent); }});
  m_Object->SetActive(true);
}

// Call it after SetRearwd, which overwrites the same fields. The cell on show stays as it is.
void WelfareItem::RealReward(int rewardId, int num, int type) {
  m_RewardId = rewardId;
  m_RewardNum = num;
  m_RewardType = type;
}

int WelfareItem::Id() const { return m_Welfare ? m_Welfare->m_DR->Id : 0; }

void WelfareItem::OnClickItem() {
  // A slot that never had SetState holds no day, so a click on it does nothing.
  if (!m_Welfare) return;
  if (m_Welfare->m_Received) return ErrorCodeManager::ShowLocalizedMessage("ActivityTIP4");
  if (m_CanGetDay < m_Welfare->m_DR->DayNum) return ErrorCodeManager::ShowLocalizedMessage("ActivityTIP5");
  // The effect starts at once, without waiting for the answer, and the marks don't change here:
  // that is left to Geted or the next SetState.
  SevenDayWelfareModel::NcGetSevenDayWelfare(m_ActivityId, Id());
  ShowEffect();
}

void WelfareItem::ShowEffect() {
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddLoot(static_cast<LootGoodsType>(m_RewardType), m_RewardId, m_RewardNum,
                 Utility::UI::RectTransform2ScreenP(m_ItemParent->GetComponent<RectTransform>()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

void WelfareItem::Geted() {
  m_Geted->SetActive(true);
  m_CanSign->SetActive(false);
}

void WelfareItem::Release() {
  m_WhileShown.End();
  m_RewardId = 0;
  m_RewardNum = 0;
}

// The collector is taken from m_Object, so m_Object must stay declared before RC. It is refreshed
// here, before a derived constructor binds its view to it.
ExtraData::ExtraData(Handle<SceneObject> panel)
    : m_Object(std::move(panel)), RC(m_Object->GetOrAddComponent<ReferenceCollector>()) {
  RC->Refresh();
}

DailyHourExtraData::DailyHourExtraData(Handle<SceneObject> panel) : ExtraData(std::move(panel)) { m_View.Bind(*RC); }

void DailyHourExtraData::SetData() {
  const auto& tour = ModelManager::Get<DailyTourModel>();
  m_View.Start->SetText(tour.GetStartCityNameStr());
  m_View.Progeress->SetText(tour.GetCurrentCityProgress());
}

}  // namespace velmora
