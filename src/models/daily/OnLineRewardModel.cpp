/*
 * Works out which chest comes next and how long it takes, from the last claim that the server
 * reports. Each state message refills the fields, and GetTimeLeft measures the wait from them
 * against the clock whenever it is asked.
 */
#include "models/daily/OnLineRewardModel.h"

#include "core/framework/ClientCoreTimeHelper.h"
#include "data/TableMgr.h"
#include "data/rows/DROnlinecollectionbox.h"
#include "data/rows/DROnlinecollectionboxnum.h"
#include "messages/Daily.h"
#include "models/RequestLayer.h"

namespace velmora {
namespace {

constexpr int kFirstBox = 1;

int BoxAfter(int boxId) {
  // 0 means that no box has been claimed, so the chain starts at its first box; an id without a
  // row starts it there too.
  if (boxId == 0) return kFirstBox;
  const auto box = TableMgr::GetDataRow<DROnlinecollectionbox>(boxId);
  return box ? box->SequenceNumber : kFirstBox;
}

int WaitSeconds(int boxId, int roundNum) {
  const auto box = TableMgr::GetDataRow<DROnlinecollectionbox>(boxId);
  const auto round = TableMgr::GetDataRow<DROnlinecollectionboxnum>(roundNum);
  if (!box) return 0;
  // The round scales the box's time: 45 seconds at a factor of 0.5 make 22.5, rounded up to 23.
  // Without a row for the round the factor is 1.
  return CeilToInt(static_cast<float>(box->PickUpTime) * (round ? round->OnlineCollectionBoxNum : 1.0f));
}

}  // namespace

// Rounded up, so that the chest opens only once its wait is over, not in the last second of it.
int64_t OnLineRewardModel::GetTimeLeft() const {
  const int64_t ticks = LastReceiveTime + PickNeedTime * kTicksPerSecond - ClientCoreTimeHelper::ClientTicks();
  // Half a second left gives 1, and exactly none gives 0.
  return (ticks + kTicksPerSecond - 1) / kTicksPerSecond;
}

void OnLineRewardModel::On(const Msg::NsTreasureChestState& message) {
  LastReceiveTime = message.LastRewardTime;
  RewardTimes = message.RewardTimes;
  RoundNum = std::max(1, message.RoundNum);
  // A 0 keeps the earlier id here, while NextPickId below goes by the message and returns to the
  // first box.
  if (message.LastRewardTableId != 0) LastRewardTableId = message.LastRewardTableId;
  NextPickId = BoxAfter(message.LastRewardTableId);
  RewardId = message.RewardTableId;
  RewardNum = message.RewardNum;
  // Needs NextPickId and RoundNum from the lines above.
  PickNeedTime = WaitSeconds(NextPickId, RoundNum);
  EAOnlineRewardStateChange::Fire();
}

void OnLineRewardModel::NcRewardTreasureChest(int32_t tableId) {
  SendRequest(Msg::NcRewardTreasureChest({.TableId = tableId}));
}

}  // namespace velmora
