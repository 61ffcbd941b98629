/*
 * Sizes and reads the integers and bits that record a player's progress, for each kind of
 * activity. OnBegin works out the sizes from the kind's table and passes them to OnActivityBegin;
 * the later checks only read the data and compare it with table rows. Bit positions follow from
 * row ids or, for gift packs, from table order, so OnBegin and the checks must see the same
 * tables. CheckFinish tells whether a task's goal is met, not whether its reward has been
 * received.
 */
#include "data/activity/ActivityRules.h"

#include <algorithm>

#include "base/Containers.h"
#include "data/LogManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRActivityenrolment.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRDailyrecharge.h"
#include "data/rows/DRNauticaltoken.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRSevendays.h"
#include "data/rows/DRStrongest.h"

namespace velmora {
namespace {

// Resource types 1 to 4 have one integer each, at index type - 1.
constexpr int kResourceKinds = 4;

// The rows need not be sorted by id. An empty or missing table gives 0.
template <class Row>
int LargestId() {
  int largest = 0;
  for (const Row& row : TableMgr::Rows<Row>()) largest = std::max(largest, row.Id);
  return largest;
}

void BeginWithBitPerTask(IActivityData& data, int activityId, int groupId, int dataCount, int largestId) {
  // Bit N belongs to task N, so a largest id of 7 needs the eight bits 0 to 7. Gaps between ids
  // merely leave bits unused.
  data.OnActivityBegin(activityId, dataCount, largestId + 1, largestId, groupId);
}

template <class Rule, class Row>
Ptr<const Row> TaskRow(int taskId) {
  const auto row = TableMgr::FindDataRow<Row>(taskId);
  if (!row) LogManager::GetLogger<Rule>().ErrorFormat("dr == null taskId={0}.", taskId);
  return row;
}

// A limit of 3 takes four bits, three for the purchases and one for the flag.
int SlotSize(const DRRechargegift& gift) {
  return gift.TriesLimit == ActivityChargeGift::kUnlimited ? 1 : gift.TriesLimit + 1;
}

}  // namespace

void SevenDayWelfare::OnBegin(IActivityData& data, int activityId, int groupId) {
  BeginWithBitPerTask(data, activityId, groupId, 1, LargestId<DRSevendays>());
}

bool SevenDayWelfare::CheckFinish(const IActivityData& data, int activityId, int taskId) {
  const auto row = TableMgr::FindDataRow<DRSevendays>(taskId);
  // An unknown task counts as unfinished, without a log entry. GetDay gives -1 when the activity
  // has no data, which is below any DayNum from 0 up.
  return row && GetDay(data, activityId) >= row->DayNum;
}

bool SevenDayWelfare::CheckEnd(const IActivityData& data, int activityId) {
  // Every row of the table counts, whatever the group. With no rows at all the result is true.
  return std::ranges::all_of(TableMgr::Rows<DRSevendays>(),
                             [&](const DRSevendays& row) { return CheckReward(data, activityId, row.Id); });
}

void ActivityLevel::OnBegin(IActivityData& data, int activityId, int groupId) {
  BeginWithBitPerTask(data, activityId, groupId, 0, LargestId<DRActivitypersonallevel>());
}

bool ActivityLevel::CheckFinish(const IActivityData&, int, int taskId, int level) {
  const auto row = TaskRow<ActivityLevel, DRActivitypersonallevel>(taskId);
  // This kind stores no integers, so the level comes from the caller.
  return row && !row->AchievePara.empty() && level >= row->AchievePara.front();
}

void ActivityRegister::OnBegin(IActivityData& data, int activityId, int groupId) {
  BeginWithBitPerTask(data, activityId, groupId, 0, LargestId<DRActivityenrolment>());
}

bool ActivityRegister::CheckFinish(const IActivityData& data, int activityId, int taskId, int registerCount) {
  const auto row = TaskRow<ActivityRegister, DRActivityenrolment>(taskId);
  // The largest id was fixed when the activity began, and the bit set was sized by it. A row with
  // a higher id has no bit for its reward, so it cannot be finished in this run.
  return row && taskId <= data.GetMaxTableId(activityId) && row->GroupID == data.GetGroupId(activityId) &&
         registerCount >= row->AchievePara1;
}

void ActivityVelmora::OnBegin(IActivityData& data, int activityId, int groupId) {
  const int largestId = LargestId<DRNauticaltoken>();
  // Bit 0 is the token and each task has two bits: task 1 uses 3 and 4. With a largest id of 10
  // the last index is 22, which makes 23 bits.
  data.OnActivityBegin(activityId, kResourceKinds, GetSecondRewardDataIdx(largestId) + 1, largestId, groupId);
}

bool ActivityVelmora::CheckFinish(const IActivityData& data, int activityId, int taskId) {
  const auto row = TaskRow<ActivityVelmora, DRNauticaltoken>(taskId);
  // Type 0 passes, as it asks for the sum of all kinds.
  if (!row || row->ResourceType < 0 || row->ResourceType > kResourceKinds) return false;
  return GetCollectNum(data, activityId, EResourceType{row->ResourceType}) >= row->ResourceVolume;
}

int ActivityVelmora::GetCollectNum(const IActivityData& data, int activityId, EResourceType type) {
  if (type == EResourceType{}) return GetTotalCollectNum(data, activityId);
  // A kind that has no count yet (an activity not begun, a short list) has gathered nothing.
  return std::max(data.GetActivityData(activityId, static_cast<int>(type) - 1), 0);
}

int ActivityVelmora::GetTotalCollectNum(const IActivityData& data, int activityId) {
  int total = 0;
  // Starts at 1, since type 0 would lead back into this method. Each count is raised to at least 0
  // before it is added, or every absent kind would take 1 off the total.
  for (int type = 1; type <= kResourceKinds; ++type) total += GetCollectNum(data, activityId, EResourceType{type});
  return total;
}

bool ActivityVelmora::CheckFirstReward(const IActivityData& data, int activityId, int taskId) {
  return data.GetActivityBiteSet(activityId, GetFirstRewardDataIdx(taskId));
}

bool ActivityVelmora::CheckSecondReward(const IActivityData& data, int activityId, int taskId) {
  return data.GetActivityBiteSet(activityId, GetSecondRewardDataIdx(taskId));
}

void ActivityCumulativeRecharge::OnBegin(IActivityData& data, int activityId, int groupId) {
  BeginWithBitPerTask(data, activityId, groupId, 2, LargestId<DRCumulativerecharge>());
}

bool ActivityCumulativeRecharge::CheckFinish(const IActivityData& data, int activityId, int taskId) {
  const auto row = TaskRow<ActivityCumulativeRecharge, DRCumulativerecharge>(taskId);
  // Both the amount, integer 0, and the day, integer 1, must be reached.
  return row && CumulativeRechargeCount(data, activityId) >= row->GearDiamond && GetDay(data, activityId) >= row->Daily;
}

void ActivityStrongest::OnBegin(IActivityData& data, int activityId, int groupId) {
  BeginWithBitPerTask(data, activityId, groupId, 1, LargestId<DRStrongest>());
}

bool ActivityStrongest::CheckFinish(const IActivityData& data, int activityId, int taskId) {
  const auto row = TaskRow<ActivityStrongest, DRStrongest>(taskId);
  return row && data.GetActivityData(activityId, 0) >= row->AchievePara;
}

void ActivityRechargeBoost::OnBegin(IActivityData& data, int activityId, int groupId) {
  int largestId = 0;
  for (const DRDailyrecharge& row : TableMgr::Rows<DRDailyrecharge>()) {
    // Only this group's rows count, so the bit set reaches no further than the group's own largest
    // id.
    if (row.Group == groupId) largestId = std::max(largestId, row.Id);
  }
  // The three integers are the id of the open task, the recharge count and the super reward's
  // state.
  BeginWithBitPerTask(data, activityId, groupId, 3, largestId);
}

bool ActivityRechargeBoost::CheckFinish(const IActivityData& data, int activityId, int taskId) {
  const auto row = TaskRow<ActivityRechargeBoost, DRDailyrecharge>(taskId);
  // Only the open task can be finished: any other gives false even when the recharge count would
  // be enough for it.
  return row && data.GetActivityData(activityId, 0) == row->Id && RechargeCount(data, activityId) >= row->GearDiamond;
}

void ActivityChargeGift::OnBegin(IActivityData& data, int activityId, int groupId) {
  const int largestId = LargestId<DRRechargegift>();
  // One more than the slots, for the flag of a last gift without a limit.
  int bitLength = 1;
  // Limits of 3 and 1 take 4 + 2 bits, which makes 7 with the extra one.
  for (const DRRechargegift& gift : TableMgr::Rows<DRRechargegift>()) bitLength += SlotSize(gift);
  // Gift N keeps its start time at N - 1, so the largest id is also the number of integers.
  data.OnActivityBegin(activityId, largestId, bitLength, largestId, groupId);
}

// Adds up the slots of the rows before the gift, in table order and not by id: after limits of 3
// and 1 the third gift starts at bit 6. Moving or inserting a row, or changing a limit, therefore
// shifts the bits of every later gift, also in progress already stored.
int ActivityChargeGift::GetOffset(int giftId) {
  int offset = 0;
  for (const DRRechargegift& gift : TableMgr::Rows<DRRechargegift>()) {
    if (gift.Id == giftId) break;
    offset += SlotSize(gift);
  }
  return offset;
}

int ActivityChargeGift::TriesLimit(const IActivityData& data, int activityId, int giftId) {
  const auto gift = TableMgr::FindDataRow<DRRechargegift>(giftId);
  if (!gift) return 0;
  if (gift->TriesLimit == kUnlimited) return kUnlimited;

  const int offset = GetOffset(giftId);
  int left = 0;
  // A set bit is a purchase already made: a limit of 3 with one bit set leaves 2.
  for (int i = 0; i < gift->TriesLimit; ++i) left += !data.GetActivityBiteSet(activityId, offset + i);
  return left;
}

bool ActivityChargeGift::GetIsNewGift(const IActivityData& data, int activityId, int giftId) {
  int flag = GetOffset(giftId);
  // The server keeps the flag of a gift without a limit one bit past that gift's slot.
  if (const auto gift = TableMgr::FindDataRow<DRRechargegift>(giftId))
    flag += gift->TriesLimit == kUnlimited ? 1 : gift->TriesLimit;
  return data.GetActivityBiteSet(activityId, flag);
}

}  // namespace velmora
