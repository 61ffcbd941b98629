/*
 * Keeps the numbers, bits and group id of each activity and works out from them which badges to
 * light. InitData fills the records from the login snapshot; after that, sync messages patch
 * single entries in place. A patch, a new level or a new register count leads to
 * CheckCanGetReward, which has the rules of the activity's kind look for an open reward and sets
 * the badge in RedDotModel. The rules read the records through IActivityData, so this model stores
 * progress without knowing what a number or a bit means.
 */
#include "models/activities/ActivityDataModel.h"

#include <limits>

#include "base/Containers.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityUtil.h"
#include "data/rows/DRActivityenrolment.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRNauticaltoken.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRSevendays.h"
#include "data/rows/DRStrongest.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "messages/Player.h"
#include "messages/Recharge.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/activities/ActivityCenterModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using Kind = Msg::EActivityType;
using Dot = Msg::ERedDotId;

Kind KindOf(int activityId) { return Kind{ActivityUtil::GetActivityType(activityId)}; }

// Takes the server's words over one for one, so a word's index is the same in the message and in
// the set; SyncBits relies on that.
BitSet ToBitSet(const std::vector<int>& words) {
  BitSet bits;
  bits.Bits.assign(words.begin(), words.end());
  return bits;
}

// Overwrites the entries that the change's mask names. A change that does not fit is refused whole.
template <class Value>
bool Patch(std::vector<Value>& entries, const Msg::PbSyncActivity& change) {
  // The set bits are the places to write, and Data holds their new values in the same order. With
  // bits 0 and 2 set and Data {7, 9}, entry 0 becomes 7, entry 2 becomes 9 and entry 1 stays.
  const BitSet mask = ToBitSet(change.DataBitSet);
  std::vector<int> places;
  for (int place = mask.NextSet(-1); place >= 0; place = mask.NextSet(place)) places.push_back(place);

  // The places rise, so if the last one is inside the record, they all are. Data beyond the number
  // of places is ignored, and an empty mask counts as a change that fits. Checking before the
  // first write is what keeps a refused record whole.
  if (places.size() > change.Data.size() || (!places.empty() && !IsValidIndex(entries, places.back()))) {
    Log::Error("A change does not fit the record of activity {0}.", change.ActivityId);
    return false;
  }
  for (size_t i = 0; i < places.size(); ++i) entries[places[i]] = static_cast<Value>(change.Data[i]);
  return true;
}

template <class Row, class Test>
bool AnyTask(int Row::*column, int value, Test test) {
  // Stops at the first row that passes. A value that no row has gives false.
  return std::ranges::any_of(TableMgr::Rows<Row>(),
                             [&](const Row& row) { return row.*column == value && test(row.Id); });
}

// `progress` is what the rule needs to know beyond the record.
template <class Rule, class Row, class... Progress>
bool HasOpenReward(const IActivityData& data, int activityId, int Row::*group, Progress... progress) {
  // A reward is open when the task is finished and its reward is not yet marked as taken. Only the
  // rows of the activity's own group count.
  return AnyTask(group, data.GetGroupId(activityId), [&](int task) {
    return Rule::CheckFinish(data, activityId, task, progress...) && !Rule::CheckReward(data, activityId, task);
  });
}

// A voyage task has two rewards, so it stays open until both are taken: finished with the first
// taken and the second not, hasBoth is false and the task still counts.
bool HasOpenVoyageReward(const IActivityData& data, int activityId) {
  return AnyTask(&DRNauticaltoken::GroupID, data.GetGroupId(activityId), [&](int task) {
    const bool hasBoth = ActivityVelmora::CheckFirstReward(data, activityId, task) &&
                         ActivityVelmora::CheckSecondReward(data, activityId, task);
    return ActivityVelmora::CheckFinish(data, activityId, task) && !hasBoth;
  });
}

// Gifts are picked by the activity's kind, not by its group as the tasks are.
bool HasNewGift(const IActivityData& data, int activityId) {
  return AnyTask(&DRRechargegift::GiftType, ActivityUtil::GetActivityType(activityId),
                 [&](int gift) { return ActivityChargeGift::GetIsNewGift(data, activityId, gift); });
}

}  // namespace

// A kind that is missing here has no badge, and SetRedPoint leaves it alone. DailyRecharge is one:
// CanGetReward can be true for it, yet nothing lights up.
const OrderedMap<Kind, Dot>& ActivityDataModel::ActivityType2ReddotId() {
  static const OrderedMap<Kind, Dot> kDots = {
      {Kind::WeekCard, Dot::RedActivityWeekCard},
      {Kind::Sign, Dot::RedActivitySign},
      {Kind::SevenDay, Dot::RedActivitySevenDay},
      {Kind::DailyTour, Dot::RedActivityDailyTour},
      {Kind::Strongest, Dot::RedActivityStrongest},
      {Kind::Velmora, Dot::RedActivityVelmora},
      {Kind::AdmiralLevel, Dot::RedActivityAdmiralLevel},
      {Kind::Register, Dot::RedActivityRegister},
      {Kind::Qustionnaire, Dot::RedActivityQuestion},
      {Kind::CumulativeRecharge, Dot::RedActivityCumulativeRecharge},
      {Kind::ChargeGiftPack, Dot::RedActivityRechargeGiftPack},
      {Kind::DiamondGiftPack, Dot::RedActivityDiamondGiftPack},
  };
  return kDots;
}

void ActivityDataModel::SetRedPoint(int activityId, int num) {
  const auto dot = FindValue(ActivityType2ReddotId(), KindOf(activityId));
  if (!dot) return;
  // The voyage's badge is the sum of two, of which the tasks have one.
  ModelManager::Get<RedDotModel>().SetRedDotNumLocal(
      *dot == Dot::RedActivityVelmora ? Dot::RedActivityVelmoraTask : *dot, num);
}

void ActivityDataModel::OnInit() {
  WhileAlive().Subscribe<ActivityCenterModel::EAInitActivityCenter>(this, &ActivityDataModel::RefleshCenterData);
  WhileAlive().Subscribe<UserInfo::EALevelUp>(this, &ActivityDataModel::OnLevelUp);
}

void ActivityDataModel::InitData(const Msg::PbUserInfo& user) {
  // Starts from nothing, so that an activity missing from the snapshot does not live on. This also
  // sets the register count back to 0 until its own message arrives.
  OnClear();
  WeekCardDays = user.WeekCardDays;
  for (const Msg::PbActivityInfo& activity : user.Activities) {
    ActivityData[activity.ActivityId] = activity.Data;
    GroupIdDic[activity.ActivityId] = activity.GroupId;
    ActivityBit[activity.ActivityId] = ToBitSet(activity.BitSet);
  }
  // The rules for AdmiralLevel read the player's level from UserInfo at this moment, so that level
  // has to be set before InitData runs.
  for (const auto& [id, data] : ActivityData) CheckCanGetReward({id});
  EAInitActivityData::Fire();
  // A change means nothing before the first snapshot, and each login brings one.
  if (!HotfixMain::NetHelper().HasHandler(this)) HotfixMain::NetHelper().AddHandler(WhileAlive(), this);
}

void ActivityDataModel::InitActivity(int activityId) {
  if (IsActivityAcitve(activityId)) return;
  // Keeps a group id that RefleshCenterData has just stored. When a sync message comes first, the
  // group is 0 until the centre's list names the real one.
  GroupIdDic.try_emplace(activityId, 0);
  // Nothing here creates the record itself: that happens in OnActivityBegin, through which the
  // rules set up their data. A kind in the default branch gets no record and stays inactive.
  switch (KindOf(activityId)) {
    case Kind::SevenDay: return SevenDayWelfare::OnBegin(*this, activityId, 0);
    case Kind::AdmiralLevel: return ActivityLevel::OnBegin(*this, activityId, 0);
    case Kind::Register: return ActivityRegister::OnBegin(*this, activityId, 0);
    case Kind::Velmora: return ActivityVelmora::OnBegin(*this, activityId, 0);
    case Kind::CumulativeRecharge:
    case Kind::DailyRecharge: return ActivityCumulativeRecharge::OnBegin(*this, activityId, 0);
    case Kind::Strongest: return ActivityStrongest::OnBegin(*this, activityId, 0);
    case Kind::ChargeGiftPack:
    case Kind::DiamondGiftPack: return ActivityChargeGift::OnBegin(*this, activityId, 0);
    default: return;
  }
}

void ActivityDataModel::OnActivityBegin(int activityId, int dataCount, int bitLength, int, int) {
  // The lookup creates the entry, and having an entry is what makes an activity active, even with
  // a dataCount of 0.
  std::vector<int>& data = ActivityData[activityId];
  // Only ever grows the record: {3} with a dataCount of 3 becomes {3, 0, 0}, while a smaller count
  // cuts nothing off. Bits that exist already are kept too.
  if (CountOf(data) < dataCount) data.resize(dataCount);
  ActivityBit.try_emplace(activityId, bitLength);
}

int ActivityDataModel::GetActivityDataCount(int activityId) const {
  const auto data = FindValue(ActivityData, activityId);
  return data ? CountOf(*data) : 0;
}

// Gives -1 for an unknown activity or place, which tells it apart from a stored 0.
int ActivityDataModel::GetActivityData(int activityId, int dataIdx) const {
  const auto data = FindValue(ActivityData, activityId);
  return data && IsValidIndex(*data, dataIdx) ? (*data)[dataIdx] : -1;
}

// An unknown activity and an index outside the set both read as a bit that is not set.
bool ActivityDataModel::GetActivityBiteSet(int activityId, int biteIdx) const {
  const auto bits = FindValue(ActivityBit, activityId);
  return bits && biteIdx >= 0 && biteIdx < bits->GetLength() && bits->Get(biteIdx);
}

int ActivityDataModel::GetGroupId(int activityId) const { return ValueOr(GroupIdDic, activityId, -1); }

// The largest int, so that no table id lies beyond it.
int ActivityDataModel::GetMaxTableId(int) const { return std::numeric_limits<int>::max(); }

bool ActivityDataModel::CanGetReward(int activityId) const {
  if (!IsActivityAcitve(activityId)) return false;
  switch (KindOf(activityId)) {
    case Kind::SevenDay: return HasOpenReward<SevenDayWelfare>(*this, activityId, &DRSevendays::GroupID);
    // The level is not part of the activity's record, so no sync message announces its change;
    // OnLevelUp has this kind checked again.
    case Kind::AdmiralLevel:
      return HasOpenReward<ActivityLevel>(*this, activityId, &DRActivitypersonallevel::GroupID,
                                          ModelManager::Get<UserInfo>().UserLevel);
    case Kind::Register:
      // The count is kept for the model as a whole, not per activity, and SetRegisterCount repeats
      // the check when it changes.
      return HasOpenReward<ActivityRegister>(*this, activityId, &DRActivityenrolment::GroupID, m_RegisterCount);
    case Kind::Velmora: return HasOpenVoyageReward(*this, activityId);
    case Kind::CumulativeRecharge:
    case Kind::DailyRecharge:
      return HasOpenReward<ActivityCumulativeRecharge>(*this, activityId, &DRCumulativerecharge::Group);
    case Kind::Strongest: return HasOpenReward<ActivityStrongest>(*this, activityId, &DRStrongest::GroupID);
    case Kind::ChargeGiftPack:
    case Kind::DiamondGiftPack: return HasNewGift(*this, activityId);
    default: return false;
  }
}

void ActivityDataModel::CheckCanGetReward(const std::vector<int>& activityIds) const {
  // The badge is a mark, not a count: 1 however many rewards wait. The 0 is written as well, since
  // that is what puts out a badge once the last reward is taken.
  for (const int id : activityIds) SetRedPoint(id, CanGetReward(id) ? 1 : 0);
}

// Several activities may be of one kind, so this goes through all that have a record.
void ActivityDataModel::CheckKind(Kind kind) const {
  for (const auto& [id, data] : ActivityData) {
    if (KindOf(id) == kind) CheckCanGetReward({id});
  }
}

void ActivityDataModel::RefleshCenterData() {
  for (const Msg::PbActivity& activity : ModelManager::Get<ActivityCenterModel>().Activities) {
    // The group has to be stored before InitActivity, which would otherwise put in 0. It is also
    // overwritten for an activity that has its record already, whose progress stays.
    GroupIdDic[activity.Id] = activity.GroupId;
    InitActivity(activity.Id);
  }
}

void ActivityDataModel::OnLevelUp() { CheckKind(Kind::AdmiralLevel); }

void ActivityDataModel::SetRegisterCount(int count) {
  // Stored first, because the check below reads it.
  m_RegisterCount = count;
  CheckKind(Kind::Register);
}

void ActivityDataModel::On(const Msg::NsWeekCard& message) { WeekCardDays = message.Days; }

void ActivityDataModel::On(const Msg::NsInitRegister& message) { SetRegisterCount(message.Count); }

void ActivityDataModel::On(const Msg::SyncRegisterCount& message) { SetRegisterCount(message.Count); }

void ActivityDataModel::On(const Msg::NsSyncActivity& message) {
  // The activities whose record really changed; a refused change adds nothing.
  std::vector<int> touched;
  for (const Msg::PbSyncActivity& change : message.Data) {
    if (SyncData(change)) touched.push_back(change.ActivityId);
  }
  for (const Msg::PbSyncActivity& change : message.BitSet) {
    // SyncBits has to stand first: behind Contains it would be skipped for an activity whose
    // numbers changed in the same message, and the bits would be lost.
    if (SyncBits(change) && !Contains(touched, change.ActivityId)) touched.push_back(change.ActivityId);
  }
  // Waits until both halves are in, since a rule may look at numbers and bits together. It also
  // has to precede the event, which takes the list away.
  CheckCanGetReward(touched);
  EAActivityUpdate::Fire(std::move(touched));
}

bool ActivityDataModel::SyncData(const Msg::PbSyncActivity& change) {
  // A change may be the first news of an activity. The empty record made here gives it somewhere
  // to land, as Patch never lengthens one.
  InitActivity(change.ActivityId);
  const auto data = FindValue(ActivityData, change.ActivityId);
  if (!data) Log::Error("ActivityData Init failed activityId = {0};", change.ActivityId);
  return data && Patch(*data, change);
}

// Here the mask names whole words of the bit set.
bool ActivityDataModel::SyncBits(const Msg::PbSyncActivity& change) {
  InitActivity(change.ActivityId);
  const auto bits = FindValue(ActivityBit, change.ActivityId);
  // Bit 1 of the mask replaces the whole second word, so the change has to carry all of that
  // word's bits, not just the new ones.
  return bits && Patch(bits->Bits, change);
}

// None of the requests from here on touches the records; those wait for the server's messages.
void ActivityDataModel::NcGetActivityLevel(int32_t acitivityId, int32_t id) {
  SendRequest(Msg::NcGetActivityLevel({.AcitivityId = acitivityId, .Id = id}));
}

// The id comes first here and the activity second, the reverse of the other requests that take
// both. As both are int32_t, a swap would compile.
void ActivityDataModel::NcGetRegister(int32_t id, int32_t activityId) {
  SendRequest(Msg::NcGetRegister({.Id = id, .ActivityId = activityId}));
}

void ActivityDataModel::NcInitRegister() { SendRequest(Msg::NcInitRegister()); }

void ActivityDataModel::NcGetActivityStrongest(int32_t activityId, int32_t id) {
  SendRequest(Msg::NcGetActivityStrongest({.ActivityId = activityId, .Id = id}));
}

void ActivityDataModel::NcGetActivityRechargeBoost(int32_t activityId, int32_t id) {
  SendRequest(Msg::NcGetActivityRechargeBoost({.ActivityId = activityId, .Id = id}));
}

void ActivityDataModel::NcGetActivityRechargeBoostSuper(int32_t activityId) {
  SendRequest(Msg::NcGetActivityRechargeBoostSuper({.ActivityId = activityId}));
}

void ActivityDataModel::NcGetRechargeGiftByDiamond(int32_t activityId, int32_t id) {
  SendRequest(Msg::NcGetRechargeGiftByDiamond({.ActivityId = activityId, .Id = id}));
}

void ActivityDataModel::NcSetOldGiftPack(int32_t activityId) {
  SendRequest(Msg::NcSetOldGiftPack({.ActivityId = activityId}));
}

void ActivityDataModel::NcWeekCard() { SendRequest(Msg::NcWeekCard()); }

void ActivityDataModel::NcWeekCardReceiveAward() { SendRequest(Msg::NcWeekCardReceiveAward()); }

void ActivityDataModel::NcGetActivityVelmoraReward(int32_t activityId, int32_t tableId) {
  SendRequest(Msg::NcGetActivityVelmoraReward({.ActivityId = activityId, .TableId = tableId}));
}

void ActivityDataModel::NcGetActivityCumulativeRecharge(int32_t activityId, int32_t id) {
  SendRequest(Msg::NcGetActivityCumulativeRecharge({.ActivityId = activityId, .Id = id}));
}

}  // namespace velmora
