#pragma once

#include "base/Ref.h"

namespace velmora {

struct DRNpccity;

// An NPC city has two cells: its own, and the landing point where ships anchor.
class NpcCityUtil {
 public:
  // The first city that has the cell as either. Here a landing point's fraction is dropped.
  static bool TryGetDRNpcCity(int x, int y, Ptr<const DRNpccity>& city);

  // For these, a landing point with a fraction matches no cell.
  static bool IsNpcCityAnchorPos(int x, int y);
  static bool IsNpcCityCityPos(int x, int y);
  static bool IsNpcCity(int x, int y) { return IsNpcCityAnchorPos(x, y) || IsNpcCityCityPos(x, y); }
};

}  // namespace velmora
