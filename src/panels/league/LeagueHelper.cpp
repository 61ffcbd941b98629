/*
 * Looks a right up in the row of a rank and grants it only when the stored number is above 0.
 */
#include "panels/league/LeagueHelper.h"

#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionclassright.h"

namespace velmora {

bool LeagueHelper::CheckRight(ELeagueClass eClass, ELeagueRight right) {
  const auto drRight = TableMgr::FindDataRow<DRUnionclassright>(eClass);
  if (!drRight) {
    Log::Error("drRight == null eClass = {0}", EnumValue(eClass));
    return false;
  }
  // Rights count from 1, the list from 0: right 3 reads Right[2].
  const int index = EnumValue(right) - 1;
  if (index >= 0 && index < std::ssize(drRight->Right)) return drRight->Right[index] > 0;
  Log::Error("drRight.Right.Count{0} <= right{1}", drRight->Right.size(), EnumValue(right));
  return false;
}

}  // namespace velmora
