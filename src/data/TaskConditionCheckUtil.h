#pragma once

#include "base/Enum.h"
#include "base/Ref.h"

namespace velmora {

struct DRMaintask;

VELMORA_ENUM(ETaskAchieveType, TaInvlid, TaBuildingLevelUp, TaUserInfoLevelUp, TaStatisticsAttr, TaKillWorldMonster,
             TaDungeons, TaPve, TaCollegeTech, TaTrainSoldier, TaHeroPool, TaLigeances, TaSpeedUpItemUseage, TaEnd);
VELMORA_ENUM(ETaskState, TsOnGoing = 1, TsCompleted, TsAwarded);
VELMORA_ENUM(ETaskGroup, MainTask = 1, ChapterTask, ShareTask);

// What a task's condition may ask about the player.
class ITaskContionSource {
 public:
  virtual ~ITaskContionSource() = default;

  virtual bool CheckBuildingUnlock(int buildingId) const = 0;
  virtual int GetAdmiralLevel() const = 0;
  virtual bool CheckTechUnlock(int techId) const = 0;
  // Heroes and territories of at least this level.
  virtual int HaveHeroCount(int level) const = 0;
  virtual int GetLigeancesCount(int level) const = 0;
  virtual int GetStatisticsAttr(int attrType) const = 0;
  virtual int GetSpeedUpItemUseage() const = 0;
};

class TaskConditionCheckUtil {
 public:
  // Whether the condition of a Maintask row holds. A condition that counts something stores the count in `progress`;
  // the others, and every failure, leave it alone.
  static bool CheckAchievementCondition(Ptr<const ITaskContionSource> data, int tableId, int& progress);

  // Logs an error when there is no such task.
  static Ptr<const DRMaintask> GetConditionInfo(int tableId);

  // One check for each kind of condition. The task must have all three parameters.
  using Check = bool(const ITaskContionSource& data, const DRMaintask& task, int& progress);
  static Check CheckBuildingLevelUpCondition, CheckUserLevelCondition, CheckStatisticsAttrCondition,
      CheckKillWorldMonsterCondition, CheckDungeonsCondition, CheckPveCondition, CheckCollegeTechCondition,
      CheckTrainSoldierCondition, CheckHeroPoolCondition, CheckLigeancesCondition, CheckSpeedUpItemUseageCondition;
};

}  // namespace velmora
