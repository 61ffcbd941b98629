/*
 * Turns the table rows of the activity's group into goals measured against one progress number
 * from the activity store. The base form calls RefleshUI on opening and again when an update names
 * this activity. Each run builds the goals anew, settles their states, sorts them and hands them
 * to ShowRows, then writes the description and the period.
 */
#include "economy/activities/ActivityStrongestFormController.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRStrongest.h"
#include "economy/activities/ActivityNormalItem.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"

namespace velmora {
namespace {

using EState = ActivityNormalItem::EState;
constexpr const char* kDatePattern = "yyyy.MM.dd";

}  // namespace

ActivityStrongestFormController::Parameters ActivityStrongestFormController::Sample() {
  return SampleActivity(Msg::EActivityType::Strongest);
}

void ActivityStrongestFormController::RefleshUI() {
  if (!m_Activity) return;
  const auto& store = ModelManager::Get<ActivityDataModel>();
  const int activityId = m_Activity->Id;
  const int progress = store.GetActivityData(activityId, 0);
  std::vector<ActivityNormalItem::Param> goals;
  for (const DRStrongest& row : TableMgr::Rows<DRStrongest>()) {
    if (row.GroupID != m_Activity->GroupId) continue;
    ActivityNormalItem::Param goal{.m_Title = row.ActivityTaskName.GetString(),
                                   .m_Info = row.ActivityTaskDescription.GetString(progress, row.AchievePara),
                                   .m_Num = row.AchievePara};
    for (const auto& reward : row.reward) {
      // An amount of zero marks an unused reward entry, which would otherwise show as an empty
      // prize.
      if (reward.RewardNum != 0) {
        goal.m_Rewards.push_back(
            {.Id = reward.RewardID, .Type = EnumValue(LootGoodsType::Slgprop), .Num = reward.RewardNum});
      }
    }
    // Reaching the mark exactly counts: with progress 500, a goal of 500 can be claimed and one of
    // 800 is unfinished. The claimed check comes second, so it matters just for goals that are
    // reached.
    if (progress < row.AchievePara) {
      goal.m_State = EState::ES_Unfinish;
    } else if (ActivityStrongest::CheckReward(store, activityId, row.Id)) {
      goal.m_State = EState::ES_Received;
    } else {
      goal.m_State = EState::ES_Finish;
      // The action runs after this loop has ended, so it takes a copy of the id and not the loop's
      // row.
      const int rowId = row.Id;
      goal.m_GetReward =
          Action(this, [activityId, rowId] { ActivityDataModel::NcGetActivityStrongest(activityId, rowId); });
    }
    goals.push_back(std::move(goal));
  }
  // The order of the EState enumerators decides which group comes first, so reordering them
  // changes the list. Within a state the lower mark leads.
  std::ranges::stable_sort(goals, [](const ActivityNormalItem::Param& a, const ActivityNormalItem::Param& b) {
    if (a.m_State != b.m_State) return a.m_State < b.m_State;
    return a.m_Num < b.m_Num;
  });
  ShowRows(std::move(goals));
  m_View.InfoText->SetText(Localize(m_Activity->Des));
  m_View.ActivityTime->SetText(Format("{0} {1}-{2}"_markup, Localize("CumulativeRecharge_4"),
                                      DateTime(m_Activity->StartTime).ToString(kDatePattern),
                                      DateTime(m_Activity->EndTime).ToString(kDatePattern)));
}

}  // namespace velmora
