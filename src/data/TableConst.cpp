/*
 * Reads constants from one table by id; a number without a row is 0.
 */
#include "data/TableConst.h"

#include "base/Numeric.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"

namespace velmora {

float GetFloatConst(TableConst id) {
  const auto row = TableMgr::GetDataRow<DRConstant>(id);
  return row ? row->Constant : 0;
}

// The value passes through float, so whole numbers beyond 16777216 may be rounded.
int GetIntConst(TableConst id) { return ToInt(GetFloatConst(id)); }

std::string GetStringConst(TableConst id) {
  const auto row = TableMgr::GetDataRow<DRConstant>(id);
  return row ? row->StrConstants : "";
}

}  // namespace velmora
