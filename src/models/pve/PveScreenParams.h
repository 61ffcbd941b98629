#pragma once

#include "base/Delegate.h"

namespace velmora {

// For the form PveDetailInfo.
struct OpenDetailInfoParam {
  // The row of Citybasics whose building leads into the dungeon, or 0.
  int CityId = 0;
  int InstanceId = 0;
  // Runs once a new run has started.
  Action action;
};

}  // namespace velmora
