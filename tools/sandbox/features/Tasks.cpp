// The rewards of tasks and chapters. The client's word that a task is done is taken on trust.
#include "sandbox/features/Tasks.h"

#include "data/TaskConditionCheckUtil.h"
#include "data/rows/DRChaptertask.h"
#include "data/rows/DRMaintask.h"
#include "messages/Task.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kBitsPerWord = 32;

// One mask for each block of 32 tasks that has any awarded, and a flag for each such block.
void WriteSnapshot(Player& player, const LoggingIn&) {
  const Tasks& tasks = player.State<Tasks>();
  std::map<int, int32_t> masks;
  for (const int id : tasks.Awarded) masks[(id - 1) / kBitsPerWord] |= 1 << (id - 1) % kBitsPerWord;

  PbInitTaskInfo info({.ChapterProgress = tasks.Chapter});
  for (const auto& [block, mask] : masks) {
    info.BitBlockFlag.resize(block / kBitsPerWord + 1);
    info.BitBlockFlag.back() |= 1 << block % kBitsPerWord;
    info.BitBlocks.push_back(mask);
  }
  player.Info.TaskInfo = info;
}

NsTaskComplete ClaimTask(Player& player, const NcTaskReward& request) {
  const DRMaintask& task = Row<DRMaintask>(request.TaskTableId);
  Require(player.State<Tasks>().Awarded.insert(task.Id).second, "The task has been awarded.");
  if (task.RewardID > 0) GrantLoot(player, task.RewardType, task.RewardID);
  for (const auto& resource : task.resources) {
    if (resource.ResourcesType > 0 && resource.Value > 0)
      AddMoney(player, EMoneyType{resource.ResourcesType}, resource.Value);
  }
  AddExp(player, task.LeadExp);
  return NsTaskComplete({.TaskId = task.Id});
}

NsChapterComplete ClaimChapter(Player& player, const NcChapterTaskReward&) {
  Tasks& tasks = player.State<Tasks>();
  const DRChaptertask& chapter = Row<DRChaptertask>(tasks.Chapter);
  for (const int id : chapter.BranchTask) Require(id == 0 || tasks.Awarded.contains(id), "The chapter has open tasks.");
  if (chapter.RewardID > 0) GrantLoot(player, chapter.RewardType, chapter.RewardID);
  return NsChapterComplete({.ChapterId = ++tasks.Chapter});
}

}  // namespace VELMORA_UNITY_ID

void RegisterTasks(Realm& realm) {
  realm.Listen(WriteSnapshot);
  realm.On(ClaimTask);
  realm.On(ClaimChapter);
}

}  // namespace velmora::sandbox
