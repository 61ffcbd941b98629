// Each player's progress in the activities of the table Activitycenter, which the activity features share.
#pragma once

#include <map>
#include <vector>

#include "data/activity/ActivityRules.h"
#include "data/rows/Forward.h"
#include "messages/Forward.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {

// What a player has done in each activity, by activity id: its integers and the words of its bit set.
struct ActivityProgress : IActivityData {
  std::map<int, std::vector<int>> Data;
  std::map<int, std::vector<int>> Bits;
  bool Answered = false;
  VELMORA_SAVED(Data, Bits, Answered)

  int GetActivityData(int activityId, int dataIdx) const override;
  bool GetActivityBiteSet(int activityId, int biteIdx) const override;
  void OnActivityBegin(int activityId, int dataCount, int bitLength, int, int) override;
  int GetGroupId(int activityId) const override;
  int GetMaxTableId(int) const override;
};

int IdOf(const DRActivitycenter& row);
// The running activity of that kind.
Ptr<const DRActivitycenter> FindActivity(Msg::EActivityType kind);
// With a record for every running activity.
ActivityProgress& ProgressOf(Player& player);
// Tells the client the new values of these slots and words.
void Sync(Player& player, int activityId, const std::vector<int>& slots, const std::vector<int>& words);
// Sets the bit and tells the client.
void SetBit(Player& player, int activityId, int bit);
void RequireKind(int activityId, Msg::EActivityType kind);
// The calendar's day has turned: a player at the game is told of the day that the seven days have reached.
void TurnTheSevenDays(Player& player);

// A claim of a task whose reward has the task's bit: the task reached and not yet claimed, then its reward granted and
// its bit set and told.
struct TaskClaim {
  const char* NotReached;
  const char* Claimed;
};
template <class Task, class Reached, class Grant>
void ClaimTask(Player& player, int activityId, Msg::EActivityType kind, int taskId, const TaskClaim& refusals,
               Reached reached, Grant grant) {
  RequireKind(activityId, kind);
  const ActivityProgress& progress = ProgressOf(player);
  const Task& task = Row<Task>(taskId);
  Require(reached(progress, task), refusals.NotReached);
  Require(!RewardBitPerTask::CheckReward(progress, activityId, task.Id), refusals.Claimed);
  grant(task);
  SetBit(player, activityId, task.Id);
}

// The recharge activities' part of an activity's first record, and of every look at it.
void BeginRecharge(Player& player, ActivityProgress& progress, int activityId);

}  // namespace velmora::sandbox
