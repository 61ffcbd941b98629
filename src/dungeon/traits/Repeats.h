#pragma once

#include <algorithm>

#include "base/Log.h"

namespace velmora::pve {

// How often a trait may repeat its work at one occasion: draws for a layer, casts in answer, summonses. No row asks
// for more than a few. A larger number comes from a spoiled save, and would hold the run in one step for good.
constexpr int kMostRepeatsAtOnce = 20;

inline int Repeats(int count) {
  if (count > kMostRepeatsAtOnce)
    Log::Warning("A trait would repeat its work {0} times at once; it does so {1} times.", count, kMostRepeatsAtOnce);
  return std::clamp(count, 0, kMostRepeatsAtOnce);
}

}  // namespace velmora::pve
