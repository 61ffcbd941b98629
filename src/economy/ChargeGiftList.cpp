/*
 * Selects the gift packs of one activity type that can be offered at this moment. It walks the
 * gift table and drops packs of another type, with a tries limit of 0, or past their time. A
 * pack's start time is pieced together from activity data and the player's creation time, in the
 * same whole seconds as the current time.
 */
#include "economy/ChargeGiftList.h"

#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRRechargegift.h"
#include "messages/Activity.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/player/UserInfo.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {

namespace {
constexpr int kNoTimeLimit = -1;
}  // namespace

std::optional<std::vector<int>> RechargeGiftPackList::GetShowChargeList(int activityType,
                                                                        const Msg::PbActivity* activity) {
  // No activity gives nullopt, which differs from an empty list, where the activity exists but no
  // pack can be shown.
  if (!activity) return std::nullopt;
  const auto& data = ModelManager::Get<ActivityDataModel>();
  const int64_t now = TimeHelper::ClientTicks() / kTicksPerSecond;
  std::vector<int> gifts;
  for (const DRRechargegift& gift : TableMgr::Rows<DRRechargegift>()) {
    if (gift.GiftType != activityType) continue;
    if (ActivityChargeGift::TriesLimit(data, activity->Id, gift.Id) == 0) continue;
    // The end is exclusive: with a TimeLimit of 3600, a pack is shown up to second 3599 after its
    // start. A timed pack not yet offered has start -1, so its end lies far in the past and it
    // stays hidden. One without a limit needs no start.
    if (gift.TimeLimit == kNoTimeLimit || now < GetGiftStartTime(activity->Id, gift.Id) + gift.TimeLimit) {
      gifts.push_back(gift.Id);
    }
  }
  return gifts;
}

int64_t RechargeGiftPackList::GetGiftStartTime(int activityId, int giftId) {
  // Gift ids count from 1, the activity's data from 0.
  const int offered = ModelManager::Get<ActivityDataModel>().GetActivityData(activityId, giftId - 1);
  if (offered < 1) return -1;
  // The stored number is seconds after the player's creation: 86400 means a start one day after
  // CreateTick.
  return offered + ModelManager::Get<UserInfo>().CreateTick / kTicksPerSecond;
}

}  // namespace velmora
