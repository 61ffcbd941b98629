#pragma once

#include <map>
#include <vector>

#include "base/OrderedMap.h"
#include "data/TaskConditionCheckUtil.h"
#include "models/ServerModel.h"
#include "models/player/UserAttr.h"

namespace velmora {

// The main tasks and the chapters' tasks. The client works out which are completed; the server says which are awarded.
class TaskModel : public ServerModel<TaskModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcTaskReward(int32_t taskTableId);
  static void NcChapterTaskReward();

  struct Task : ITaskContionSource {
    explicit Task(const DRMaintask& row) : drTask(&row) {}

    // Checks the condition again. True when that changes the state.
    bool RefleshProgress();

    bool CheckBuildingUnlock(int buildingId) const override;
    int GetAdmiralLevel() const override;
    bool CheckTechUnlock(int techId) const override;
    int HaveHeroCount(int level) const override;
    int GetLigeancesCount(int level) const override;
    int GetStatisticsAttr(int attrType) const override;
    int GetSpeedUpItemUseage() const override;

    Ptr<const DRMaintask> drTask;
    ETaskState State = ETaskState::TsOnGoing;
    int Progress = 0;
  };

  struct EATaskInit : HotfixGameEventArgs<EATaskInit> {};
  struct EATaskComplete : HotfixGameEventArgs<EATaskComplete> {
    int TaskId = 0;
  };
  struct EAChapterComplete : HotfixGameEventArgs<EAChapterComplete> {};
  // These tasks have changed their state; fired also when only a count has moved, with none of them named.
  struct EARefleshTask : HotfixGameEventArgs<EARefleshTask> {
    ETaskAchieveType EAchieve{};
    std::vector<int> TaskIds;
  };
  // The task screens fire these two.
  struct ShowTaskPanel : HotfixGameEventArgs<ShowTaskPanel> {};
  struct HideTaskPanel : HotfixGameEventArgs<HideTaskPanel> {};

  void InitData(const Msg::Nested<Msg::PbInitTaskInfo>& info);

  int GetCurrentChapterId() const { return m_ChapterProgress; }
  // These two check the chapter's tasks again, and tell nobody. For the state, 0 stands for the current chapter.
  std::vector<Ref<Task>> GetChapterTasks(int chapterId);
  ETaskState GetChapterState(int chapterId);
  // The main list holds every completed task and then the first running one of each kind.
  std::vector<Ref<Task>> GetAllTasks(ETaskGroup group) const;
  Ref<Task> GetTaskWithId(int taskId, ETaskGroup group) const;

  using Handles = Messages<Msg::NsTaskComplete, Msg::NsChapterComplete>;
  void On(const Msg::NsTaskComplete& message);
  void On(const Msg::NsChapterComplete& message);

  int MaxChapterId = 0;

 protected:
  void OnInit() override;
  void OnClear() override;
  void OnDestroy() override { *this = {}; }

 private:
  void ReadTables();
  // Each change of the player's state checks the tasks whose condition reads it.
  void OnCityLevelUp();
  void RefleshLevel();
  void OnInitAttr();
  void RefleshAttr(const UserAttr::EAUpdate& update);
  void OnTechUpgrade();
  void OnGainHero();
  void OnUpdateManor();
  void RefleshTask(ETaskAchieveType achieve);
  std::vector<Ref<Task>> MainTaskList() const;
  // Of a chapter after `lastChapter`, the last whose tasks the main list shows.
  bool IsOfLaterChapter(int taskId, int lastChapter) const;
  bool IsChapterClaimed(int chapterId) const;
  Ref<Task> FindTask(int taskId) const;

  // In table order. A shared task is one record in both.
  OrderedMap<int, Ref<Task>> m_MainTaskDic;
  OrderedMap<int, Ref<Task>> m_ChapterTaskDic;
  std::map<int, std::vector<int>> m_ChapterDic;
  // The chapter that each chapter task belongs to.
  std::map<int, int> m_ChapterOfTask;
  int m_ChapterProgress = 1;
};

}  // namespace velmora
