/*
 * Keeps one record per row of Maintask and moves its state from two sides: the server's messages
 * mark tasks as awarded, and events of other models run the conditions again on the client. OnInit
 * reads the tables and subscribes; each handler passes its achieve types to RefleshTask, which
 * calls Task::RefleshProgress on the matching records and fires EARefleshTask if a state or a
 * count moved. The lists for the screens are put together from the same records at each call, so
 * no list has to be kept in step.
 */
#include "models/tasks/TaskModel.h"

#include <algorithm>
#include <set>

#include "base/Containers.h"
#include "core/world/events/WorldEvents.h"
#include "data/BitSet.h"
#include "data/TableMgr.h"
#include "data/rows/DRChaptertask.h"
#include "data/rows/DRMaintask.h"
#include "messages/Task.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/city/UserCity.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserAttr.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/world/MonsterCharge.h"
#include "models/world/UserManor.h"

namespace velmora {
namespace {

using enum ETaskAchieveType;
using enum ETaskState;

constexpr int kTasksPerBlock = 32;

// Tasks come in blocks of 32 ids, from id 1. Each flag that is set says that the next mask belongs to its block.
std::vector<int> AwardedTaskIds(const Msg::PbInitTaskInfo& info) {
  // Flags and masks run in step: the first set flag owns the first mask, the second the next, and
  // blocks without a flag have no mask at all. With flags 0 and 2 set there are two masks, and bit
  // 3 of the second gives the id 1 + 2 * 32 + 3 = 68.
  BitSet flags;
  flags.Bits.assign(info.BitBlockFlag.begin(), info.BitBlockFlag.end());

  std::vector<int> ids;
  auto mask = info.BitBlocks.begin();
  for (int block = flags.NextSet(-1); block >= 0; block = flags.NextSet(block), ++mask) {
    // The ids read so far are still returned when the masks run out.
    if (mask == info.BitBlocks.end()) {
      Log::Error("The awarded tasks have fewer blocks than flags.");
      break;
    }
    for (int bit = 0; bit < kTasksPerBlock; ++bit) {
      if (*mask >> bit & 1) ids.push_back(1 + block * kTasksPerBlock + bit);
    }
  }
  return ids;
}

void LogMissingTask(int id) { Log::Error("don't  have task[{0}].", id); }

}  // namespace

// The condition is checked even for an awarded task, but its state then stays as it is, since only
// the server awards. Any other task can go both ways, back from completed to running too.
bool TaskModel::Task::RefleshProgress() {
  const bool isMet = TaskConditionCheckUtil::CheckAchievementCondition(this, drTask->Id, Progress);
  if (State == TsAwarded) return false;
  const ETaskState state = isMet ? TsCompleted : TsOnGoing;
  // The exchange stores the new state and yields the old one, so the result is true just when the
  // two differ.
  return std::exchange(State, state) != state;
}

bool TaskModel::Task::CheckBuildingUnlock(int buildingId) const {
  return ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID{buildingId});
}

int TaskModel::Task::GetAdmiralLevel() const { return ModelManager::Get<UserInfo>().UserLevel; }

bool TaskModel::Task::CheckTechUnlock(int techId) const {
  return ModelManager::Get<CollegeTech>().IsTechFinished(techId);
}

// The level is a minimum: heroes of levels 3, 5 and 8 give 2 for level 5.
int TaskModel::Task::HaveHeroCount(int level) const {
  const auto& heroes = ModelManager::Get<UserHeros>().HerosDict();
  return static_cast<int>(
      std::count_if(heroes.begin(), heroes.end(), [level](const auto& hero) { return hero.second->Level >= level; }));
}

int TaskModel::Task::GetLigeancesCount(int level) const {
  const auto& manors = ModelManager::Get<UserManor>().ManorInfos();
  return static_cast<int>(std::ranges::count_if(manors, [level](const auto& manor) { return manor.ManorLv >= level; }));
}

int TaskModel::Task::GetStatisticsAttr(int attrType) const {
  return ModelManager::Get<UserAttr>().GetAttr(EStatisticsattr{attrType});
}

int TaskModel::Task::GetSpeedUpItemUseage() const {
  using enum EStatisticsattr;
  int total = 0;
  for (const auto kind : {PA_Time1, PA_Time2, PA_Time3, PA_Time4}) total += ModelManager::Get<UserAttr>().GetAttr(kind);
  return total;
}

void TaskModel::OnInit() {
  ServerModel::OnInit();
  ReadTables();

  Scope& alive = WhileAlive();
  alive.Subscribe<WorldEvents::EABuildingDataInit>(this, &TaskModel::OnCityLevelUp);
  alive.Subscribe<WorldEvents::EABuildingLevelUp>(this, &TaskModel::OnCityLevelUp);
  alive.Subscribe<UserInfo::EAInit>(this, &TaskModel::RefleshLevel);
  alive.Subscribe<UserInfo::EALevelUp>(this, &TaskModel::RefleshLevel);
  alive.Subscribe<UserAttr::EAInit>(this, &TaskModel::OnInitAttr);
  // The snapshot brings the statistics without an event of their own.
  alive.Subscribe<UserInfo::EAInit>(this, &TaskModel::OnInitAttr);
  alive.Subscribe<UserAttr::EAUpdate>(this, &TaskModel::RefleshAttr);
  alive.Subscribe<CollegeTech::EASyncTechnologyState>(this, &TaskModel::OnTechUpgrade);
  alive.Subscribe<UserHeros::EAHerosDataInit>(this, &TaskModel::OnGainHero);
  alive.Subscribe<UserHeros::EAGainHero>(this, &TaskModel::OnGainHero);
  alive.Subscribe<UserHeros::EAHeroUseExpItem>(this, &TaskModel::OnGainHero);
  alive.Subscribe<UserManor::EARefreshManor>(this, &TaskModel::OnUpdateManor);
  // The pirates' waves follow two of the tasks; the charge hears of each change as it is delivered.
  alive.Subscribe<EARefleshTask>(
      this, [](const EARefleshTask& event) { ModelManager::Get<MonsterCharge>().OnTasksChanged(event.TaskIds); });
}

void TaskModel::OnCityLevelUp() { RefleshTask(TaBuildingLevelUp); }

void TaskModel::RefleshLevel() { RefleshTask(TaUserInfoLevelUp); }

// Each of the four types gets its own pass, so one call can fire up to four EARefleshTask events.
void TaskModel::OnInitAttr() {
  for (const auto achieve : {TaStatisticsAttr, TaDungeons, TaKillWorldMonster, TaSpeedUpItemUseage})
    RefleshTask(achieve);
}

// An update that names no statistics is skipped. Otherwise all four types are checked, whichever
// statistic has moved.
void TaskModel::RefleshAttr(const UserAttr::EAUpdate& update) {
  if (!update.UpdateStatisticsTypes.empty()) OnInitAttr();
}

void TaskModel::OnTechUpgrade() { RefleshTask(TaCollegeTech); }

void TaskModel::OnGainHero() { RefleshTask(TaHeroPool); }

void TaskModel::OnUpdateManor() { RefleshTask(TaLigeances); }

void TaskModel::ReadTables() {
  for (const DRChaptertask& chapter : TableMgr::Rows<DRChaptertask>()) {
    for (const int taskId : chapter.BranchTask) {
      // A 0 in BranchTask names no task.
      if (taskId == 0) continue;
      m_ChapterDic[chapter.Id].push_back(taskId);
      // Keeps the first entry: a task listed by two chapters waits for the one that comes first in
      // the table, though both chapters list it.
      m_ChapterOfTask.emplace(taskId, chapter.Id);
    }
  }
  // The row count serves as the highest id, which holds as long as chapters are numbered from 1
  // without gaps.
  MaxChapterId = CountOf(TableMgr::Rows<DRChaptertask>());

  for (const DRMaintask& row : TableMgr::Rows<DRMaintask>()) {
    // Made once per row, before the group is looked at: a ShareTask goes into both maps as the
    // same object, a ChapterTask only into the second, and any other group only into the first.
    const auto task = MakeRef<Task>(row);
    const ETaskGroup group{row.TaskUseType};
    if (group != ETaskGroup::ChapterTask) m_MainTaskDic[row.Id] = task;
    if (group == ETaskGroup::ChapterTask || group == ETaskGroup::ShareTask) m_ChapterTaskDic[row.Id] = task;
  }
}

// Records are reset in place and the maps kept, because the tables are read in OnInit and not
// again after a clear.
void TaskModel::OnClear() {
  for (const auto* tasks : {&m_MainTaskDic, &m_ChapterTaskDic}) {
    for (const auto& [id, task] : *tasks) {
      task->State = TsOnGoing;
      task->Progress = 0;
    }
  }
  m_ChapterProgress = 1;
}

// Only marks tasks as awarded and never takes that back; OnClear does. Without info nothing
// changes and no event fires.
void TaskModel::InitData(const Msg::Nested<Msg::PbInitTaskInfo>& info) {
  if (!info) return;
  m_ChapterProgress = info->ChapterProgress;
  for (const int id : AwardedTaskIds(*info)) {
    if (const auto task = FindTask(id)) {
      task->State = TsAwarded;
    } else {
      LogMissingTask(id);
    }
  }
  EATaskInit::Fire();
}

void TaskModel::On(const Msg::NsTaskComplete& message) {
  // The event below goes out even for an id that no table row has.
  if (const auto task = FindTask(message.TaskId)) task->State = TsAwarded;
  EATaskComplete::Fire(message.TaskId);
}

void TaskModel::On(const Msg::NsChapterComplete& message) {
  m_ChapterProgress = message.ChapterId;
  EAChapterComplete::Fire();
}

// A count that moves short of its target, or past it, changes no state but what the screens show: they hear of it too,
// with no task named as changed.
void TaskModel::RefleshTask(ETaskAchieveType achieve) {
  std::vector<int> changed;
  bool counted = false;
  for (const DRMaintask& row : TableMgr::Rows<DRMaintask>()) {
    if (ETaskAchieveType{row.AchieveType} != achieve) continue;
    const auto task = FindTask(row.Id);
    if (!task) {
      LogMissingTask(row.Id);
      continue;
    }
    // Taken before the check, to tell afterwards whether the count has moved.
    const int progress = task->Progress;
    if (task->RefleshProgress()) changed.push_back(row.Id);
    counted |= task->Progress != progress;
  }
  // Fired once, after the loop, so a listener finds each task of this type already up to date. A
  // count that goes from 2 to 3 of 5 leaves the list empty but still fires.
  if (!changed.empty() || counted) EARefleshTask::Fire(achieve, std::move(changed));
}

// Looks among the main tasks first, then among the chapters' own; null when neither map has the
// id.
Ref<TaskModel::Task> TaskModel::FindTask(int taskId) const {
  return ValueOr(m_MainTaskDic, taskId, ValueOr(m_ChapterTaskDic, taskId));
}

std::vector<Ref<TaskModel::Task>> TaskModel::GetChapterTasks(int chapterId) {
  std::vector<Ref<Task>> tasks;
  for (const int id : ValueOr(m_ChapterDic, chapterId)) {
    if (const auto task = ValueOr(m_ChapterTaskDic, id)) {
      // A change found here is stored at once, so the next RefleshTask sees no difference and does
      // not name the task in its event.
      task->RefleshProgress();
      tasks.push_back(task);
    } else {
      LogMissingTask(id);
    }
  }
  return tasks;
}

ETaskState TaskModel::GetChapterState(int chapterId) {
  if (chapterId == 0) chapterId = m_ChapterProgress;
  if (chapterId > MaxChapterId) return TsOnGoing;
  // Starts from TsAwarded and takes the smallest value among the tasks, so the result rests on the
  // order in which ETaskState lists its states. A chapter without tasks stays TsAwarded.
  ETaskState state = TsAwarded;
  for (const auto& task : GetChapterTasks(chapterId)) state = std::min(state, task->State);
  return state;
}

std::vector<Ref<TaskModel::Task>> TaskModel::GetAllTasks(ETaskGroup group) const {
  if (group == ETaskGroup::ChapterTask) {
    std::vector<Ref<Task>> tasks;
    for (const auto& [id, task] : m_ChapterTaskDic) tasks.push_back(task);
    return tasks;
  }
  // Any other group is logged and then gets the main list as well.
  if (group != ETaskGroup::MainTask)
    Console::Write(Console::Kind::Error, "Task Error--------------- 读取任务列表时 任务类型错误");
  return MainTaskList();
}

std::vector<Ref<TaskModel::Task>> TaskModel::MainTaskList() const {
  // Once every task of the chapter is claimed, only its own reward waits: the line goes on to the next chapter's
  // tasks at once, rather than to a task that the story reaches much later.
  const int lastChapter = m_ChapterProgress + (IsChapterClaimed(m_ChapterProgress) ? 1 : 0);
  std::vector<Ref<Task>> tasks;
  std::set<int> runningKinds;
  for (const auto& [id, task] : m_MainTaskDic) {
    // Awarded tasks, rows with TaskStatus 0 and tasks of chapters after lastChapter are left out.
    // If chapter 3 is current and claimed, lastChapter is 4 and a task of chapter 5 still waits.
    if (task->State == TsAwarded || task->drTask->TaskStatus == 0 || IsOfLaterChapter(id, lastChapter)) continue;
    // The insert succeeds only for the first running task of a TaskType. It is not reached for
    // completed tasks, so these do not use up their kind: with 10 completed and 11 and 12 running,
    // all of one type, 10 and 11 are listed.
    if (task->State == TsCompleted || runningKinds.insert(task->drTask->TaskType).second) tasks.push_back(task);
  }
  std::ranges::sort(tasks, {}, [](const Ref<Task>& task) {
    // False sorts before true, which puts completed tasks first; within each half the lower
    // TaskPriority leads, and the id settles ties.
    return std::tuple(task->State != TsCompleted, task->drTask->TaskPriority, task->drTask->Id);
  });
  return tasks;
}

// A task that the main list shares with a chapter waits for its chapter: the main screen's line does not send the
// player ahead of the story, to a task that the chapter's list does not show yet.
bool TaskModel::IsOfLaterChapter(int taskId, int lastChapter) const {
  const auto chapter = FindValue(m_ChapterOfTask, taskId);
  // A task that no chapter lists is never held back.
  return chapter && *chapter > lastChapter;
}

// A chapter that the table does not have is never claimed, so nothing past the last one shows early.
bool TaskModel::IsChapterClaimed(int chapterId) const {
  const auto ids = FindValue(m_ChapterDic, chapterId);
  return ids && std::ranges::all_of(*ids, [this](int id) {
           const auto task = ValueOr(m_ChapterTaskDic, id);
           // An id without a record counts as claimed, so a missing row does not hold up the main
           // list.
           return !task || task->State == TsAwarded;
         });
}

Ref<TaskModel::Task> TaskModel::GetTaskWithId(int taskId, ETaskGroup group) const {
  if (group == ETaskGroup::ChapterTask) return ValueOr(m_ChapterTaskDic, taskId);
  if (group == ETaskGroup::MainTask) return ValueOr(m_MainTaskDic, taskId);
  Console::Write(Console::Kind::Error, "Task Error--------------- 读取任务时 任务类型错误");
  return nullptr;
}

// Changes nothing locally: the task becomes awarded when NsTaskComplete arrives.
void TaskModel::NcTaskReward(int32_t taskTableId) { SendRequest(Msg::NcTaskReward({.TaskTableId = taskTableId})); }

void TaskModel::NcChapterTaskReward() { SendRequest(Msg::NcChapterTaskReward()); }

}  // namespace velmora
