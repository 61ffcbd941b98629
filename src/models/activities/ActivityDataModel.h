#pragma once

#include <map>
#include <vector>

#include "base/OrderedMap.h"
#include "data/BitSet.h"
#include "data/activity/ActivityRules.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's progress in each activity, and the badges of those that have a reward waiting.
class ActivityDataModel : public GameModel, public IActivityData {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcGetActivityLevel(int32_t acitivityId, int32_t id);
  static void NcGetRegister(int32_t id, int32_t activityId);
  static void NcInitRegister();
  static void NcGetActivityStrongest(int32_t activityId, int32_t id);
  static void NcGetActivityRechargeBoost(int32_t activityId, int32_t id);
  static void NcGetActivityRechargeBoostSuper(int32_t activityId);
  static void NcGetRechargeGiftByDiamond(int32_t activityId, int32_t id);
  static void NcSetOldGiftPack(int32_t activityId);
  static void NcWeekCard();
  static void NcWeekCardReceiveAward();
  static void NcGetActivityVelmoraReward(int32_t activityId, int32_t tableId);
  static void NcGetActivityCumulativeRecharge(int32_t activityId, int32_t id);

  struct EAInitActivityData : HotfixGameEventArgs<EAInitActivityData> {};
  struct EAActivityUpdate : HotfixGameEventArgs<EAActivityUpdate> {
    std::vector<int> Activities;
  };

  // The badge of each kind that has one.
  static const OrderedMap<Msg::EActivityType, Msg::ERedDotId>& ActivityType2ReddotId();
  static void SetRedPoint(int activityId, int num);

  void InitData(const Msg::PbUserInfo& user);
  // Gives an activity an empty record, unless it has one or its kind has no rules.
  void InitActivity(int activityId);
  void SetRegisterCount(int count);

  bool IsActivityAcitve(int activityId) const { return ActivityData.contains(activityId); }
  int GetActivityDataCount(int activityId) const;
  bool CanGetReward(int activityId) const;
  // Brings their badges up to date.
  void CheckCanGetReward(const std::vector<int>& activityIds) const;

  int GetActivityData(int activityId, int dataIdx) const override;
  bool GetActivityBiteSet(int activityId, int biteIdx) const override;
  void OnActivityBegin(int activityId, int dataCount, int bitLength, int maxTableId, int groupId) override;
  int GetGroupId(int activityId) const override;
  int GetMaxTableId(int activityId) const override;

  using Handles = Messages<Msg::NsWeekCard, Msg::NsInitRegister, Msg::SyncRegisterCount, Msg::NsSyncActivity>;
  void On(const Msg::NsWeekCard& message);
  void On(const Msg::NsInitRegister& message);
  void On(const Msg::SyncRegisterCount& message);
  void On(const Msg::NsSyncActivity& message);

  // By activity id.
  OrderedMap<int, std::vector<int>> ActivityData;
  std::map<int, BitSet> ActivityBit;
  std::map<int, int> GroupIdDic;
  int m_RegisterCount = 0;
  int WeekCardDays = 0;

 protected:
  void OnInit() override;
  void OnClear() override { *this = {}; }

 private:
  void RefleshCenterData();
  void OnLevelUp();
  void CheckKind(Msg::EActivityType kind) const;
  bool SyncData(const Msg::PbSyncActivity& change);
  bool SyncBits(const Msg::PbSyncActivity& change);
};

}  // namespace velmora
