// The activity centre: the activities of the table Activitycenter, each player's progress in them as the shared rules
// lay it out, and the claims, checked by those rules and told with NsSyncActivity.
#include "sandbox/features/Activities.h"

#include "data/activity/ActivityUtil.h"
#include "data/rows/DRActivitycenter.h"
#include "data/rows/DRActivityenrolment.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRNauticaltoken.h"
#include "data/rows/DRQuestionnairerewards.h"
#include "data/rows/DRSevendays.h"
#include "data/rows/DRStrongest.h"
#include "messages/Activity.h"
#include "sandbox/features/Daily.h"

namespace velmora::sandbox {
// ProgressOf lays out a record for each running activity and then hands out the player's
// ActivityProgress, so that the rules find their slots and bits in place. A claim checks the
// activity's kind, the goal and the claimed bit, grants the reward and sets the bit through
// SetBit. Goods gathered and power gained go straight into the data slots. WriteSnapshot copies
// all the records into the player's info at login, and later changes are told one by one through
// Sync, which reads the stored values, so the state must be changed before it is called.
inline namespace VELMORA_UNITY_ID {

using Kind = EActivityType;

// The WorkStatus of a row that runs. Rows with another value are not listed, found or given a
// record.
constexpr int kWorking = 1;
constexpr int kSevenDays = 7;
// How many captains have signed up, for the register activity.
constexpr int kRegistered = 500;

}  // namespace VELMORA_UNITY_ID

// An unknown activity or slot reads as -1, which a fresh slot, being 0, does not.
int ActivityProgress::GetActivityData(int activityId, int dataIdx) const {
  const auto data = Data.find(activityId);
  return data != Data.end() && dataIdx >= 0 && dataIdx < CountOf(data->second) ? data->second[dataIdx] : -1;
}

// Bits are packed 32 to a word, so bit 37 is bit 5 of word 1. A bit beyond the stored words reads
// as not set, so a reward with no record counts as unclaimed.
bool ActivityProgress::GetActivityBiteSet(int activityId, int biteIdx) const {
  const auto bits = Bits.find(activityId);
  if (bits == Bits.end() || biteIdx < 0 || biteIdx / 32 >= CountOf(bits->second)) return false;
  return (static_cast<uint32_t>(bits->second[biteIdx / 32]) >> (biteIdx % 32) & 1) != 0;
}

// Only ever grows the record, since it runs again at each look and must keep what the player has
// done. The bit count is rounded up to whole words: 32 bits take one, 33 take two. Both maps get
// their entry even when a count is 0, and WriteSnapshot counts on finding the bits of an id that
// it met in Data.
void ActivityProgress::OnActivityBegin(int activityId, int dataCount, int bitLength, int, int) {
  auto& data = Data[activityId];
  if (CountOf(data) < dataCount) data.resize(dataCount);
  auto& bits = Bits[activityId];
  if (CountOf(bits) < (bitLength + 31) / 32) bits.resize((bitLength + 31) / 32);
}

int ActivityProgress::GetGroupId(int activityId) const {
  const auto row = FindRow<DRActivitycenter>(ActivityUtil::GetActivityTableId(activityId));
  return row ? row->GroupID : 0;
}

// No table id can be above this, so it sets no limit.
int ActivityProgress::GetMaxTableId(int) const { return std::numeric_limits<int>::max(); }

// The id by which records and messages know an activity. It carries both the row's id and its
// type, which GetActivityTableId and GetActivityType read back out of it.
int IdOf(const DRActivitycenter& row) { return ActivityUtil::GenID(row.Id, row.ActivityType); }

// Takes the first running row in the table's order, so a second one of the same kind is not seen.
// Null when none runs, which callers must check.
Ptr<const DRActivitycenter> FindActivity(Kind kind) {
  for (const DRActivitycenter& row : Rows<DRActivitycenter>()) {
    if (row.WorkStatus == kWorking && row.ActivityType == EnumValue(kind)) return &row;
  }
  return nullptr;
}

inline namespace VELMORA_UNITY_ID {

// Runs at every ProgressOf, not just at the first, so whatever it calls must leave existing
// progress as it is. A kind without a case gets no layout from the switch.
void Begin(Player& player, ActivityProgress& progress, int activityId) {
  BeginRecharge(player, progress, activityId);
  switch (Kind{ActivityUtil::GetActivityType(activityId)}) {
    case Kind::SevenDay: return SevenDayWelfare::OnBegin(progress, activityId, 0);
    case Kind::AdmiralLevel: return ActivityLevel::OnBegin(progress, activityId, 0);
    case Kind::Register: return ActivityRegister::OnBegin(progress, activityId, 0);
    case Kind::Velmora: return ActivityVelmora::OnBegin(progress, activityId, 0);
    case Kind::Strongest: return ActivityStrongest::OnBegin(progress, activityId, 0);
    default: return;
  }
}

// The days of the calendar from the account's first to today, counted from 1: a captaincy begun in the evening has
// reached its second day at midnight, as the sign-in calendar has.
int DaysReached(Player& player) {
  // Both moments are cut to their dates first, so hours do not count: created on the 3rd and seen
  // on the 5th gives 2 days, plus 1, the third day.
  const TimeSpan since = Today(player).Date() - DateTime(player.Info.CreateTick).Date();
  const int64_t days = since.Ticks() / kTicksPerDay + 1;
  // The upper bound keeps a later day at 7, and the lower one gives day 1 if the clock stands
  // before the account's creation.
  return static_cast<int>(std::clamp<int64_t>(days, 1, kSevenDays));
}

}  // namespace VELMORA_UNITY_ID

// More than a getter: it adds missing records and moves the seven days on, but tells the client
// nothing. A caller that wants the change told must compare the values itself, as TurnTheSevenDays
// does.
ActivityProgress& ProgressOf(Player& player) {
  ActivityProgress& progress = player.State<ActivityProgress>();
  for (const DRActivitycenter& row : Rows<DRActivitycenter>()) {
    if (row.WorkStatus == kWorking) Begin(player, progress, IdOf(row));
  }
  if (const auto sevenDays = FindActivity(Kind::SevenDay)) {
    auto& data = progress.Data[IdOf(*sevenDays)];
    // The day can only rise, so a clock that is set back does not take away days already reached.
    // Slot 0 must have been laid out by Begin above, or at() throws.
    data.at(0) = std::max(data.at(0), DaysReached(player));
  }
  return progress;
}

inline namespace VELMORA_UNITY_ID {

// Text that does not parse as a date gives the other value, so that one bad cell does not stop the
// whole list.
int64_t TicksOf(const std::string& text, int64_t otherwise) {
  const auto date = DateTime::TryParse(text);
  return date ? date->Ticks() : otherwise;
}

NsInitActivityCenter ListActivities(Player& player, const NcInitActivityCenter&) {
  NsInitActivityCenter answer;
  for (const DRActivitycenter& row : Rows<DRActivitycenter>()) {
    if (row.WorkStatus != kWorking) continue;
    // A row whose dates cannot be read is shown as running from three days ago to eleven days
    // ahead. That window is worked out from the present moment, so it moves on with each request.
    answer.Activities.push_back(PbActivity({.Id = IdOf(row),
                                            .Name = row.ActivityName.key,
                                            .Des = row.ActivityDesc.key,
                                            .BgImg = row.Bg,
                                            .Type = row.ActivityType,
                                            .CtrlType = row.CtrlType,
                                            .StartTime = TicksOf(row.StartTime, player.Now() - 3 * kTicksPerDay),
                                            .EndTime = TicksOf(row.CloseTime, player.Now() + 11 * kTicksPerDay),
                                            .LimitType = row.LimitType,
                                            .LimitParam = row.LimitParam,
                                            .SortOrder = row.Rate,
                                            .GroupId = row.GroupID,
                                            .BelongUI = row.BelongUI,
                                            .TimePosition = row.TimePosition,
                                            .OpenUI = row.OpenUI}));
  }
  return answer;
}

void WriteSnapshot(Player& player, const LoggingIn&) {
  const ActivityProgress& progress = ProgressOf(player);
  // Rebuilt from nothing, or a second login would list the activities twice.
  player.Info.Activities.clear();
  for (const auto& [id, data] : progress.Data) {
    // Records outlive their rows: one whose row is gone from the table is still sent, with group
    // 0.
    const auto row = FindRow<DRActivitycenter>(ActivityUtil::GetActivityTableId(id));
    player.Info.Activities.push_back(PbActivityInfo(
        {.ActivityId = id, .GroupId = row ? row->GroupID : 0, .Data = data, .BitSet = progress.Bits.at(id)}));
  }
}

}  // namespace VELMORA_UNITY_ID

// The slots and words are places in the record, not values, and a word's place is its index, not
// that of a bit. Each change carries a mask of the places and then their values. Places 0 and 33
// give the mask words 1 and 2, followed by two values. The mask does not keep the order, so the
// places must be passed in ascending order for the values to be matched to them.
void Sync(Player& player, int activityId, const std::vector<int>& slots, const std::vector<int>& words) {
  const ActivityProgress& progress = player.State<ActivityProgress>();
  const auto change = [&](const std::vector<int>& places, const std::vector<int>& values) {
    PbSyncActivity sync({.ActivityId = activityId});
    for (const int place : places) {
      // Taking the larger size keeps a smaller place from cutting off mask words that are already
      // filled.
      sync.DataBitSet.resize(std::max<size_t>(sync.DataBitSet.size(), place / 32 + 1));
      sync.DataBitSet[place / 32] |= static_cast<int32_t>(1u << place % 32);
      sync.Data.push_back(values.at(place));
    }
    return sync;
  };
  NsSyncActivity message;
  if (!slots.empty()) message.Data.push_back(change(slots, progress.Data.at(activityId)));
  if (!words.empty()) message.BitSet.push_back(change(words, progress.Bits.at(activityId)));
  player.Push(message);
}

// Bit 40 is bit 8 of word 1, and that whole word is then told. The words grow if the layout did
// not reach so far.
void SetBit(Player& player, int activityId, int bit) {
  auto& words = player.State<ActivityProgress>().Bits[activityId];
  if (CountOf(words) <= bit / 32) words.resize(bit / 32 + 1);
  words[bit / 32] |= static_cast<int32_t>(1u << bit % 32);
  Sync(player, activityId, {}, {bit / 32});
}

void TurnTheSevenDays(Player& player) {
  const auto sevenDays = FindActivity(Kind::SevenDay);
  if (!sevenDays) return;
  const int id = IdOf(*sevenDays);
  // Must be read from the bare state before ProgressOf is called, because that call itself moves
  // the day on and would hide the difference. With no record yet this is -1, so the first day is
  // told as well.
  const int before = player.State<ActivityProgress>().GetActivityData(id, 0);
  if (ProgressOf(player).GetActivityData(id, 0) != before) Sync(player, id, {0}, {});
}

// Keeps a request from having one kind's record judged by the rules of another, whose slots and
// bits are laid out differently.
void RequireKind(int activityId, Kind kind) {
  Require(Kind{ActivityUtil::GetActivityType(activityId)} == kind, "That is not an activity of this kind.");
}

inline namespace VELMORA_UNITY_ID {

// Fits the task rows that name their reward by a type and an id. The strongest's rows list items
// instead and are paid out in their own claim.
template <class Task>
void GrantTaskLoot(Player& player, const Task& task) {
  GrantLoot(player, task.RewardType, task.RewardID);
}

void ClaimSevenDays(Player& player, const NcGetSevenDayWelfare& request) {
  const int id = request.ActivityId;
  // ClaimTask goes through ProgressOf before it asks whether the day is reached, so a claim just
  // after midnight counts the new day even if the client has not been told of it.
  ClaimTask<DRSevendays>(
      player, id, Kind::SevenDay, request.WelfareId, {"That day has not been reached.", "That day has been claimed."},
      [id](const ActivityProgress& progress, const DRSevendays& day) {
        return SevenDayWelfare::CheckFinish(progress, id, day.Id);
      },
      [&player](const DRSevendays& day) { GrantTaskLoot(player, day); });
}

void ClaimRegister(Player& player, const NcGetRegister& request) {
  // Progress plays no part here. The goal is held against the fixed number of captains: one of 500
  // is met, one of 501 is not.
  ClaimTask<DRActivityenrolment>(
      player, request.ActivityId, Kind::Register, request.Id,
      {"Too few have signed up.", "That reward has been claimed."},
      [](const ActivityProgress&, const DRActivityenrolment& goal) { return kRegistered >= goal.AchievePara1; },
      [&player](const DRActivityenrolment& goal) { GrantTaskLoot(player, goal); });
}

void ClaimLevel(Player& player, const NcGetActivityLevel& request) {
  const int id = request.AcitivityId;
  // The level comes from the player's info at the moment of the claim and is handed to the rule,
  // so it need not be kept up to date in the activity's slots.
  const int level = player.Info.Level;
  ClaimTask<DRActivitypersonallevel>(
      player, id, Kind::AdmiralLevel, request.Id, {"Too low a level.", "That tier has been claimed."},
      [id, level](const ActivityProgress& progress, const DRActivitypersonallevel& tier) {
        return ActivityLevel::CheckFinish(progress, id, tier.Id, level);
      },
      [&player](const DRActivitypersonallevel& tier) { GrantTaskLoot(player, tier); });
}

void ClaimStrongest(Player& player, const NcGetActivityStrongest& request) {
  const int id = request.ActivityId;
  ClaimTask<DRStrongest>(
      player, id, Kind::Strongest, request.Id, {"The goal has not been reached.", "That goal has been claimed."},
      [id](const ActivityProgress& progress, const DRStrongest& goal) {
        return ActivityStrongest::CheckFinish(progress, id, goal.Id);
      },
      [&player](const DRStrongest& goal) {
        for (const auto& reward : goal.reward) {
          // An entry with no amount is passed over, so a row may use fewer rewards than it has
          // places for.
          if (reward.RewardNum > 0) AddItem(player, reward.RewardID, reward.RewardNum);
        }
      });
}

// The free reward and, with the token, the other two; whatever of these is still open.
void ClaimVoyage(Player& player, const NcGetActivityVelmoraReward& request) {
  // ClaimTask does not fit, as a task here has two bits, one for the free reward and one for the
  // token's. A player without the token is paid entry 0 and gets the first bit. Once he has the
  // token, he can claim the same task again for the remaining entries, and then the second bit is
  // set.
  RequireKind(request.ActivityId, Kind::Velmora);
  const ActivityProgress& progress = ProgressOf(player);
  const int id = request.ActivityId;
  const DRNauticaltoken& task = Row<DRNauticaltoken>(request.TableId);
  Require(ActivityVelmora::CheckFinish(progress, id, task.Id), "The task is not finished.");
  // Both answers are settled before anything is granted, since the SetBit calls below change the
  // very bits that they are read from.
  const bool first = !ActivityVelmora::CheckFirstReward(progress, id, task.Id);
  const bool second =
      ActivityVelmora::CheckTokenGet(progress, id) && !ActivityVelmora::CheckSecondReward(progress, id, task.Id);
  Require(first || second, "Nothing is left to claim.");
  for (int i = 0; i < CountOf(task.reward); ++i) {
    if ((i == 0 ? first : second) && task.reward[i].RewardNum > 0) {
      AddItem(player, task.reward[i].RewardID, task.reward[i].RewardNum);
    }
  }
  if (first) SetBit(player, id, ActivityVelmora::GetFirstRewardDataIdx(task.Id));
  if (second) SetBit(player, id, ActivityVelmora::GetSecondRewardDataIdx(task.Id));
}

// Pays once per player, as the flag is saved with the progress. The answer's content is not kept,
// only checked for not being empty.
NsQuestionnaire Answer(Player& player, const NcQuestionnaire& request) {
  ActivityProgress& progress = player.State<ActivityProgress>();
  Require(!progress.Answered, "The survey has been answered.");
  Require(!request.Answer.empty(), "The answer is empty.");
  progress.Answered = true;
  const DRQuestionnairerewards& survey = Row<DRQuestionnairerewards>(1);
  GrantLoot(player, survey.RandomType, survey.RewardID);
  return NsQuestionnaire({.HaveTheAnswer = true});
}

// The voyage activity counts each kind of goods gathered at sea while it runs.
void CountGathered(Player& player, const Gathered& haul) {
  const auto voyage = FindActivity(Kind::Velmora);
  static const std::map<EMoneyType, EResourceType> kKinds = {{EMoneyType::MtFish, EResourceType::RtFish},
                                                             {EMoneyType::MtWood, EResourceType::RtWood},
                                                             {EMoneyType::MtStone, EResourceType::RtStone},
                                                             {EMoneyType::MtIron, EResourceType::RtIron}};
  const auto kind = kKinds.find(haul.Goods);
  if (!voyage || kind == kKinds.end()) return;
  const int id = IdOf(*voyage);
  auto& data = ProgressOf(player).Data[id];
  // Resource types are matched to slots one lower, so type 1 is counted in slot 0. A type beyond
  // the activity's slots is dropped below.
  const int slot = EnumValue(kind->second) - 1;
  if (slot >= CountOf(data)) return;
  // A slot below zero counts as empty: -1 and a haul of 40 give 40, not 39.
  data[slot] = std::max(data[slot], 0) + haul.Amount;
  Sync(player, id, {slot}, {});
}

// The strongest activity counts the power gained while it runs. It begins for a captain at his first login, so the
// soldiers that he is made with are not counted.
void CountPower(Player& player, const PowerGained& gain) {
  const auto strongest = FindActivity(Kind::Strongest);
  if (!strongest) return;
  const int id = IdOf(*strongest);
  // Read from the bare state, because ProgressOf would create the record here and so start the
  // count before the first login.
  auto& progress = player.State<ActivityProgress>().Data;
  const auto data = progress.find(id);
  if (data == progress.end() || data->second.empty()) return;
  data->second[0] = std::max(data->second[0], 0) + gain.Amount;
  Sync(player, id, {0}, {});
}

}  // namespace VELMORA_UNITY_ID

void RegisterActivities(Realm& realm) {
  // This listener also creates the records at the first login, and CountPower counts nothing until
  // they exist.
  realm.Listen(WriteSnapshot);
  realm.On(ListActivities);
  realm.On([](Player&, const NcInitRegister&) { return NsInitRegister({.Count = kRegistered}); });
  realm.On([](Player& player, const NcInitQuestionnaire&) {
    return NsInitQuestionnaire({.HaveTheAnswer = player.State<ActivityProgress>().Answered});
  });
  realm.On(Answer);
  realm.On(ClaimSevenDays);
  realm.On(ClaimRegister);
  realm.On(ClaimLevel);
  realm.On(ClaimStrongest);
  realm.On(ClaimVoyage);
  realm.Listen(CountGathered);
  realm.Listen(CountPower);
}

}  // namespace velmora::sandbox
