#include "data/PlayerAttributes.h"
#include "data/rows/DRChaptertask.h"
#include "data/rows/DRMaintask.h"
#include "models/support/ModelFixture.h"
#include "models/tasks/TaskModel.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum ETaskState;

class TaskTest : public ModelFixture {
 protected:
  TaskTest() {
    m_Tables.Set<DRMaintask>(
        "#Id\tTaskType\tTaskUseType\tTaskPriority\tTaskStatus\tAchieveType\tAchievePara\n"
        "1\t1\t3\t9\t1\t2\t2|0|0\n"      // Level 2; also in the chapter.
        "96\t1\t1\t5\t1\t2\t3|0|0\n"     // Level 3, of the same kind.
        "2082\t2\t1\t7\t1\t11\t2|0|0\n"  // Two speed-ups.
        "2083\t3\t2\t1\t0\t2\t1|0|0\n"   // Level 1; only in the chapter.
        "4\t1\t3\t1\t1\t2\t1|0|0");      // Level 1; also in the second chapter.
    m_Tables.Set<DRChaptertask>("#Id\tBranchTask\n1\t1|0|2083\n2\t4|0|0");
  }

  void LogInWithAwarded(std::vector<int> flags, std::vector<int> blocks) {
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().TaskInfo =
        Msg::PbInitTaskInfo({.BitBlockFlag = flags, .BitBlocks = blocks, .ChapterProgress = 1});
    LogIn(snapshot);
  }

  static std::vector<int> MainList() {
    std::vector<int> ids;
    for (const auto& task : Get<TaskModel>().GetAllTasks(ETaskGroup::MainTask)) ids.push_back(task->drTask->Id);
    return ids;
  }
};

TEST_F(TaskTest, TheSnapshotsBitmapNamesTheAwardedTasks) {
  LogInWithAwarded({5, 0, 2}, {1, std::numeric_limits<int>::min(), 6});
  // The first chapter's tasks are all claimed, so the second chapter's shows while the first's own reward waits.
  EXPECT_EQ(MainList(), std::vector{4});
  EXPECT_EQ(Get<TaskModel>().GetChapterState(0), TsAwarded);
  EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(TaskTest, ABitmapWithTooFewBlocksIsReadAsFarAsItGoes) {
  LogInWithAwarded({5, 0, 2}, {1});
  EXPECT_EQ(MainList(), (std::vector{96, 2082}));
  EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(TaskTest, ACompletedTaskLeadsTheListAndMakesRoomForTheNextOfItsKind) {
  LogInWithAwarded({}, {});
  EXPECT_EQ(MainList(), (std::vector{2082, 1}));
  EXPECT_EQ(Get<TaskModel>().GetChapterState(1), TsOnGoing);

  const auto& changes = Record<TaskModel::EARefleshTask>();
  Push("NsOnLevelUp level: 2");
  EXPECT_EQ(changes.at(0).TaskIds, std::vector{1});
  EXPECT_EQ(MainList(), (std::vector{1, 96, 2082}));
  EXPECT_EQ(Get<TaskModel>().GetChapterState(1), TsCompleted);

  Push("NsTaskComplete taskId: 1");
  EXPECT_EQ(Get<TaskModel>().GetChapterTasks(1).front()->State, TsAwarded);
}

// The second chapter's task is done from the start, and waits for its chapter to show on the main list.
TEST_F(TaskTest, AChaptersSharedTaskJoinsTheMainListWithItsChapter) {
  LogInWithAwarded({}, {});
  EXPECT_EQ(MainList(), (std::vector{2082, 1}));
  Push("NsChapterComplete chapterId: 2");
  EXPECT_EQ(MainList(), (std::vector{4, 2082, 1}));
  // The last chapter offers its reward like any other, and there is none past it.
  EXPECT_EQ(Get<TaskModel>().GetChapterState(0), TsCompleted);
  EXPECT_EQ(Get<TaskModel>().GetChapterState(3), TsOnGoing);
}

// Once the chapter's last task is claimed, and before the server moves the story on, the line names the next
// chapter's task rather than leaving it to the main tasks that come after all the chapters.
TEST_F(TaskTest, TheNextChaptersTaskJoinsTheMainListAsTheChaptersLastTaskIsClaimed) {
  LogInWithAwarded({}, {});
  Push("NsTaskComplete taskId: 1");
  EXPECT_EQ(MainList(), (std::vector{96, 2082}));
  Push("NsTaskComplete taskId: 2083");
  EXPECT_EQ(MainList(), (std::vector{4, 96, 2082}));
  Push("NsChapterComplete chapterId: 2");
  EXPECT_EQ(MainList(), (std::vector{4, 96, 2082}));
}

TEST_F(TaskTest, StatisticsCountFromTheLogin) {
  auto snapshot = Snapshot();
  auto& statistics = snapshot.UserInfo.Mutable().StatisticsAttr;
  for (const auto kind : {EStatisticsattr::PA_Time1, EStatisticsattr::PA_Time4, EStatisticsattr::PA_Time5})
    statistics.at(EnumValue(kind)) = 1;
  LogIn(snapshot);

  const auto task = Get<TaskModel>().GetTaskWithId(2082, ETaskGroup::MainTask);
  EXPECT_EQ(task->Progress, 2);
  EXPECT_EQ(task->State, TsCompleted);
}

// A task that asks for heroes or territories of a level counts those at exactly that level too.
TEST_F(TaskTest, HeroesAndTerritoriesCountFromExactlyTheirLevel) {
  LogIn();
  for (const auto& [hero, level] : {std::pair(1, 4), {2, 5}, {3, 6}}) {
    Push(Format("NsHeroGet hero {{ tableId: {0} level: {1} }}", hero, level));
    Push(Format("NsAddManor manor {{ pos {{ x: {0} y: 1 }} manorLv: {0} }}", level - 3));
  }
  const TaskModel::Task task(*TableMgr::GetDataRow<DRMaintask>(1));
  EXPECT_EQ(task.HaveHeroCount(5), 2);
  EXPECT_EQ(task.GetLigeancesCount(2), 2);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
