#include "data/TaskConditionCheckUtil.h"

#include "data/LogManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRMaintask.h"

namespace velmora {
namespace {

constexpr size_t kParameterCount = 3;

ILog& Logger() { return LogManager::GetLogger("TaskConditionCheckUtil"); }

bool Holds(const ITaskContionSource& data, const DRMaintask& task, int& progress) {
  const std::vector<int>& para = task.AchievePara;
  const auto reaches = [&](int count, int goal) {
    progress = count;
    return count >= goal;
  };

  using enum ETaskAchieveType;
  switch (static_cast<ETaskAchieveType>(task.AchieveType)) {
    case TaBuildingLevelUp: return data.CheckBuildingUnlock(para[0]);
    case TaUserInfoLevelUp: return reaches(data.GetAdmiralLevel(), para[0]);
    case TaStatisticsAttr: return reaches(data.GetStatisticsAttr(para[0]), para[1]);
    case TaKillWorldMonster:
    case TaDungeons: return reaches(data.GetStatisticsAttr(para[1]), para[2]);
    case TaPve:
    case TaTrainSoldier: return false;
    case TaCollegeTech: return data.CheckTechUnlock(para[0]);
    case TaHeroPool: return reaches(data.HaveHeroCount(para[1]), para[0]);
    case TaLigeances: return reaches(data.GetLigeancesCount(para[1]), para[0]);
    case TaSpeedUpItemUseage: return reaches(data.GetSpeedUpItemUseage(), para[0]);
    default: Logger().ErrorFormat("Invild AchieveType[{0}] taskId[{1}].", task.AchieveType, task.Id); return false;
  }
}

}  // namespace

bool TaskConditionCheckUtil::CheckAchievementCondition(Ptr<const ITaskContionSource> data, int tableId, int& progress) {
  if (!data) {
    Logger().Error("data == null ");
    return false;
  }
  const auto task = GetConditionInfo(tableId);
  if (!task) return false;
  if (task->AchievePara.size() < kParameterCount) {
    Logger().ErrorFormat("Task {0} lacks parameters.", tableId);
    return false;
  }
  return Holds(*data, *task, progress);
}

Ptr<const DRMaintask> TaskConditionCheckUtil::GetConditionInfo(int tableId) {
  const auto task = TableMgr::FindDataRow<DRMaintask>(tableId);
  if (!task) Logger().ErrorFormat("drConditon == null tableId[{0}].", tableId);
  return task;
}

}  // namespace velmora
