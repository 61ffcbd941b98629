/*
 * Decides whether a player meets the condition of a Maintask row. CheckAchievementCondition finds
 * the row, makes sure that it has enough parameters, and hands it with the player's data to the
 * one check that its AchieveType selects. Each check reads the parameters by position, and the
 * place of the goal differs from kind to kind. Nothing is kept between calls: the result is the
 * return value and, for the kinds that count, `progress`.
 */
#include "data/TaskConditionCheckUtil.h"

#include "data/LogManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRMaintask.h"

namespace velmora {
namespace {

// The checks index AchievePara up to [2] without looking at its size, so the size is tested once,
// before the dispatch. Code that calls a check directly must do the same.
constexpr size_t kParameterCount = 3;

ILog& Logger() { return LogManager::GetLogger("TaskConditionCheckUtil"); }

// The count is stored whether or not the goal is reached, and it is not capped: 3 of 5 gives
// progress 3 and false, 7 of 5 gives progress 7 and true.
bool Reaches(int count, int goal, int& progress) {
  progress = count;
  return count >= goal;
}

}  // namespace

bool TaskConditionCheckUtil::CheckAchievementCondition(Ptr<const ITaskContionSource> data, int tableId, int& progress) {
  if (!data) {
    Logger().Error("data == null ");
    return false;
  }
  const auto task = GetConditionInfo(tableId);
  // Silent here, because GetConditionInfo has already logged the missing row.
  if (!task) return false;
  if (task->AchievePara.size() < kParameterCount) {
    Logger().ErrorFormat("Task {0} lacks parameters.", tableId);
    return false;
  }
  using Self = TaskConditionCheckUtil;
  using enum ETaskAchieveType;
  // The row may hold any number. One without a case, TaInvlid and TaEnd included, ends in the
  // default branch, which leaves `progress` alone.
  switch (static_cast<ETaskAchieveType>(task->AchieveType)) {
    case TaBuildingLevelUp: return Self::CheckBuildingLevelUpCondition(*data, *task, progress);
    case TaUserInfoLevelUp: return Self::CheckUserLevelCondition(*data, *task, progress);
    case TaStatisticsAttr: return Self::CheckStatisticsAttrCondition(*data, *task, progress);
    case TaKillWorldMonster: return Self::CheckKillWorldMonsterCondition(*data, *task, progress);
    case TaDungeons: return Self::CheckDungeonsCondition(*data, *task, progress);
    case TaPve: return Self::CheckPveCondition(*data, *task, progress);
    case TaCollegeTech: return Self::CheckCollegeTechCondition(*data, *task, progress);
    case TaTrainSoldier: return Self::CheckTrainSoldierCondition(*data, *task, progress);
    case TaHeroPool: return Self::CheckHeroPoolCondition(*data, *task, progress);
    case TaLigeances: return Self::CheckLigeancesCondition(*data, *task, progress);
    case TaSpeedUpItemUseage: return Self::CheckSpeedUpItemUseageCondition(*data, *task, progress);
    default: Logger().ErrorFormat("Invild AchieveType[{0}] taskId[{1}].", task->AchieveType, task->Id); return false;
  }
}

bool TaskConditionCheckUtil::CheckBuildingLevelUpCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                           int&) {
  // A yes or no answer with nothing to count, so `progress` keeps the caller's value.
  return data.CheckBuildingUnlock(task.AchievePara[0]);
}

bool TaskConditionCheckUtil::CheckUserLevelCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                     int& progress) {
  return Reaches(data.GetAdmiralLevel(), task.AchievePara[0], progress);
}

bool TaskConditionCheckUtil::CheckStatisticsAttrCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                          int& progress) {
  // Parameter 0 picks the statistic and parameter 1 is the goal.
  return Reaches(data.GetStatisticsAttr(task.AchievePara[0]), task.AchievePara[1], progress);
}

bool TaskConditionCheckUtil::CheckKillWorldMonsterCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                            int& progress) {
  // One place further on than in CheckStatisticsAttrCondition, and parameter 0 is not read: {9, 4,
  // 10} asks for statistic 4 to be at least 10.
  return Reaches(data.GetStatisticsAttr(task.AchievePara[1]), task.AchievePara[2], progress);
}

bool TaskConditionCheckUtil::CheckDungeonsCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                    int& progress) {
  return Reaches(data.GetStatisticsAttr(task.AchievePara[1]), task.AchievePara[2], progress);
}

// Such tasks are completed by the server alone.
bool TaskConditionCheckUtil::CheckPveCondition(const ITaskContionSource&, const DRMaintask&, int&) { return false; }
bool TaskConditionCheckUtil::CheckTrainSoldierCondition(const ITaskContionSource&, const DRMaintask&, int&) {
  return false;
}

bool TaskConditionCheckUtil::CheckCollegeTechCondition(const ITaskContionSource& data, const DRMaintask& task, int&) {
  return data.CheckTechUnlock(task.AchievePara[0]);
}

bool TaskConditionCheckUtil::CheckHeroPoolCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                    int& progress) {
  // The goal comes first here and the level second: {3, 20, 0} asks for three heroes of at least
  // level 20.
  return Reaches(data.HaveHeroCount(task.AchievePara[1]), task.AchievePara[0], progress);
}

bool TaskConditionCheckUtil::CheckLigeancesCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                     int& progress) {
  return Reaches(data.GetLigeancesCount(task.AchievePara[1]), task.AchievePara[0], progress);
}

bool TaskConditionCheckUtil::CheckSpeedUpItemUseageCondition(const ITaskContionSource& data, const DRMaintask& task,
                                                             int& progress) {
  return Reaches(data.GetSpeedUpItemUseage(), task.AchievePara[0], progress);
}

Ptr<const DRMaintask> TaskConditionCheckUtil::GetConditionInfo(int tableId) {
  // FindDataRow stays quiet about a missing row, so the error below is the only message for it.
  const auto task = TableMgr::FindDataRow<DRMaintask>(tableId);
  if (!task) Logger().ErrorFormat("drConditon == null tableId[{0}].", tableId);
  return task;
}

}  // namespace velmora
