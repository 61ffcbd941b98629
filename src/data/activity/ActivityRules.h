// A player's progress in an activity is a short list of integers and a bit set. These rules, shared with the server,
// say what they mean for each kind. A task is a row of the kind's table.
#pragma once

#include "data/ResourceType.h"

namespace velmora {

class IActivityData {
 public:
  virtual ~IActivityData() = default;

  // -1 and false where there is no such entry.
  virtual int GetActivityData(int activityId, int dataIdx) const = 0;
  virtual bool GetActivityBiteSet(int activityId, int biteIdx) const = 0;
  // Makes room for this many integers and bits.
  virtual void OnActivityBegin(int activityId, int dataCount, int bitLength, int maxTableId, int groupId) = 0;
  // Selects the rows that belong to this run of the activity.
  virtual int GetGroupId(int activityId) const = 0;
  virtual int GetMaxTableId(int activityId) const = 0;
};

// The common layout: bit N is set once the reward of task N has been received.
struct RewardBitPerTask {
  static bool CheckReward(const IActivityData& data, int activityId, int taskId) {
    return data.GetActivityBiteSet(activityId, taskId);
  }
};

struct SevenDayWelfare : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId);
  static int GetDay(const IActivityData& data, int activityId) { return data.GetActivityData(activityId, 0); }
  // Every reward has been received.
  static bool CheckEnd(const IActivityData& data, int activityId);
};

struct ActivityLevel : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId, int level);
};

struct ActivityRegister : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId, int registerCount);
};

// Gathering resources. Each task has a second reward for the owners of the voyage token.
struct ActivityVelmora {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId);
  // Type 0 stands for all four.
  static int GetCollectNum(const IActivityData& data, int activityId, EResourceType type);
  static int GetTotalCollectNum(const IActivityData& data, int activityId);
  static bool CheckTokenGet(const IActivityData& data, int activityId) {
    return data.GetActivityBiteSet(activityId, 0);
  }
  static bool CheckFirstReward(const IActivityData& data, int activityId, int taskId);
  static bool CheckSecondReward(const IActivityData& data, int activityId, int taskId);
  static constexpr int GetFirstRewardDataIdx(int taskId) { return 2 * taskId + 1; }
  static constexpr int GetSecondRewardDataIdx(int taskId) { return 2 * taskId + 2; }
};

struct ActivityCumulativeRecharge : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId);
  static int CumulativeRechargeCount(const IActivityData& data, int activityId) {
    return data.GetActivityData(activityId, 0);
  }
  static int GetDay(const IActivityData& data, int activityId) { return data.GetActivityData(activityId, 1); }
};

struct ActivityStrongest : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId);
};

// One task, the current gear, is open at a time.
struct ActivityRechargeBoost : RewardBitPerTask {
  static void OnBegin(IActivityData& data, int activityId, int groupId);
  static bool CheckFinish(const IActivityData& data, int activityId, int taskId);
  static int RechargeCount(const IActivityData& data, int activityId) { return data.GetActivityData(activityId, 1); }
  static bool CheckSpuerReward(const IActivityData& data, int activityId) {
    return data.GetActivityData(activityId, 2) == 1;
  }
};

// Gift packs. The rows of Rechargegift own consecutive bits, in table order: one for each purchase that is allowed, and
// a flag. Integer N - 1 is the start time of gift N.
struct ActivityChargeGift {
  static constexpr int kUnlimited = -1;

  static void OnBegin(IActivityData& data, int activityId, int groupId);
  // The purchases left, or kUnlimited.
  static int TriesLimit(const IActivityData& data, int activityId, int giftId);
  static bool GetIsNewGift(const IActivityData& data, int activityId, int giftId);
  // The gift's first bit; for an unknown gift, the first bit after all of them.
  static int GetOffset(int giftId);
};

}  // namespace velmora
