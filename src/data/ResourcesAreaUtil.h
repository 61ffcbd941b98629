#pragma once

#include "base/Ref.h"

namespace velmora {

struct DRResourcesarea;

// The sea is divided into bands from west to east, so y plays no part.
class ResourcesAreaUtil {
 public:
  static Ptr<const DRResourcesarea> GetResourcesAreaByPos(int x, int y);
  // -1 outside every band.
  static int GetResourcesAreaIdByPos(int x, int y);
};

}  // namespace velmora
