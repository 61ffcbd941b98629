/*
 * Turns an amount of an attribute into battle power, multiplying it by the factor in that
 * attribute's table row.
 */
#include "ui/helpers/MathHelper.h"

#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"

namespace velmora {

float MathHelper::CaclBattlePower(EPlayerAttr attribute, int64_t amount) {
  const auto row = TableMgr::GetDataRow<DRPartsattributelibrary>(attribute);
  return row ? static_cast<float>(row->Battlepower) * static_cast<float>(amount) : 0;
}

}  // namespace velmora
