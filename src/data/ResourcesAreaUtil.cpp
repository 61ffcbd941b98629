/*
 * Finds the band for an x position by walking the table in row order.
 */
#include "data/ResourcesAreaUtil.h"

#include "data/TableMgr.h"
#include "data/rows/DRResourcesarea.h"

namespace velmora {

Ptr<const DRResourcesarea> ResourcesAreaUtil::GetResourcesAreaByPos(int x, int /*y*/) {
  int start = 0;
  for (const DRResourcesarea& band : TableMgr::Rows<DRResourcesarea>()) {
    // Width serves as the band's end, not its size: with Widths 100 and 250, x = 100 falls in the
    // second band. Rows must therefore ascend by Width.
    if (start <= x && x < band.Width) return &band;
    start = band.Width;
  }
  return nullptr;
}

int ResourcesAreaUtil::GetResourcesAreaIdByPos(int x, int y) {
  const auto band = GetResourcesAreaByPos(x, y);
  return band ? band->Id : -1;
}

}  // namespace velmora
