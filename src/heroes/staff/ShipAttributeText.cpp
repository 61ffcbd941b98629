/*
 * Turns an attribute id and an amount into one line of text by way of the attribute table.
 */
#include "heroes/staff/ShipAttributeText.h"

#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"

namespace velmora {

std::string ShipAttributeText(int effectType, int upgradeValue, std::string_view pattern) {
  if (upgradeValue == 0) return "";
  const auto row = TableMgr::GetDataRow<DRPartsattributelibrary>(effectType);
  if (!row) return "";
  std::string value;
  if (row->AttributesDataType == 2) {
    // An upgradeValue of 500 gives 500 / 1000 * 100, shown as 50%.
    value = Format("{0}%", static_cast<float>(upgradeValue) / 1000.0f * 100.0f);
  } else if (row->AttributesDataType == 1) {
    value = Format("{0}", upgradeValue);
  }
  return Format(pattern, row->AttributesDis.ToString(), value);
}

}  // namespace velmora
