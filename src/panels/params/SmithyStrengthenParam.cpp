/*
 * Turns a part's table id and a strengthen level into display text by joining three tables: the
 * part's own row, its attribute's row and its list of level bonuses.
 */
#include "panels/params/SmithyStrengthenParam.h"

#include <algorithm>

#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

std::string PartAttributeValueDes(int partTableId, int level) {
  const auto part = TableMgr::GetDataRow<DRPartsown>(partTableId);
  if (!part || !TableMgr::GetDataRow<DRPartsattributelibrary>(part->OwnAttributesType)) return {};
  const auto levels = TableMgr::GetDataRow<DRIntensivedata>(partTableId);
  if (!levels || levels->intensiveData.empty()) return {};
  const int count = static_cast<int>(levels->intensiveData.size());
  // Levels count from 1 and the list from 0: with 10 levels, level 3 reads index 2, level 0 reads
  // index 0 and level 15 reads index 9. An empty list has to return earlier, as clamp needs an
  // upper bound of at least 1.
  const int index = std::clamp(level, 1, count) - 1;
  return StringHelper::GetFormatAttr(static_cast<EPlayerAttr>(part->OwnAttributesType),
                                     levels->intensiveData[index].BasicAttribute);
}

}  // namespace velmora
