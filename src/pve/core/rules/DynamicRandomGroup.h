#pragma once

#include <vector>

#include "data/LootUtil.h"
#include "pve/core/save/Archive.h"

namespace velmora {
struct DRDynamicrandomgroup;
}

namespace velmora::pve {

// A weighted pool that a whole run draws from, and that shrinks as it does.
class DynamicRandomGroup {
 public:
  DynamicRandomGroup() = default;
  explicit DynamicRandomGroup(const DRDynamicrandomgroup& row);

  // One draw: the ids of its goods of that type.
  std::vector<int> Random(Pve& pve, LootGoodsType type);
  void RemoveCell(LootGoodsType type, int id);

  PVE_FIELDS(m_Cells);

 private:
  static constexpr int kUnlimited = -1;

  struct Cell {
    int UnitType = 0;
    int UnitId = 0;
    int UnitWeight = 0;
    // How much may still be drawn. A draw uses up between RandMin and RandMax of it.
    int UnitMaxNum = 0;
    int RandMin = 0;
    int RandMax = 0;
    PVE_FIELDS(UnitType, UnitId, UnitWeight, UnitMaxNum, RandMin, RandMax);
  };

  std::vector<Cell> m_Cells;
};

}  // namespace velmora::pve
