/*
 * Decides whether a feature is open by comparing the player's progress with the number in the
 * feature's Systemlock row. The row's type picks which progress counts.
 */
#include "panels/SystemLock.h"

#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRSystemlock.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/tasks/TaskModel.h"

namespace velmora {
namespace {

// Compared with the Type column of the table, so the order matters: Level is 2 and Chapter is 3.
enum class LockedBy { ResearchGroup = 1, Level, Chapter };

}  // namespace

bool SystemLock::IsMatch(ESystemLockType entrance, bool show) {
  const auto row = TableMgr::GetDataRow<DRSystemlock>(static_cast<int>(entrance));
  if (!row) {
    Log::Warning("Systemlock has no row for {0}.", EnumName(entrance));
    return false;
  }
  // The limit itself is enough: with Num 10, a value of 9 is closed and 10 is open.
  const auto reached = [&](int value, std::string_view messageKey) {
    if (value < row->Num && show) ErrorCodeManager::ShowLocalizedMessage(messageKey, row->Num);
    return value >= row->Num;
  };
  switch (static_cast<LockedBy>(row->Type)) {
    case LockedBy::ResearchGroup: return reached(ModelManager::Get<CollegeTech>().CurResearchGroup, "message1120");
    case LockedBy::Level: return reached(ModelManager::Get<UserInfo>().UserLevel, "message1121");
    case LockedBy::Chapter: return reached(ModelManager::Get<TaskModel>().GetCurrentChapterId(), "message11212");
  }
  // A type outside the three sets no condition, so the feature is open.
  return true;
}

}  // namespace velmora
