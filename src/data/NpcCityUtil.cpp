/*
 * Finds NPC cities by scanning the whole table on each call, comparing a cell with the city's own
 * position or its landing point.
 */
#include "data/NpcCityUtil.h"

#include "base/Numeric.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"

namespace velmora {
namespace {

bool StandsOn(const DRNpccity& city, int x, int y) { return city.Longitude == x && city.Latitude == y; }

}  // namespace

bool NpcCityUtil::TryGetDRNpcCity(int x, int y, Ptr<const DRNpccity>& city) {
  for (const DRNpccity& row : TableMgr::Rows<DRNpccity>()) {
    if (StandsOn(row, x, y) || (ToInt(row.LandingPointX) == x && ToInt(row.LandingPointY) == y)) {
      city = &row;
      return true;
    }
  }
  // A miss clears the caller's pointer, so no earlier result survives.
  city = nullptr;
  return false;
}

bool NpcCityUtil::IsNpcCityAnchorPos(int x, int y) {
  return std::ranges::any_of(TableMgr::Rows<DRNpccity>(), [&](const DRNpccity& row) {
    // The cell is converted to float rather than the point cut to whole numbers, so a landing
    // point at (10.5, 20) is missed here though TryGetDRNpcCity finds it at (10, 20).
    return row.LandingPointX == static_cast<float>(x) && row.LandingPointY == static_cast<float>(y);
  });
}

bool NpcCityUtil::IsNpcCityCityPos(int x, int y) {
  return std::ranges::any_of(TableMgr::Rows<DRNpccity>(), [&](const DRNpccity& row) { return StandsOn(row, x, y); });
}

}  // namespace velmora
