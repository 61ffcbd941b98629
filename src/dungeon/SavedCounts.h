#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velmora::pve {

// A count that a save holds may be any int. What is added to one, or a sum of them, stops at the ends of an int rather
// than running past them.
constexpr int AddToCount(int count, int64_t more) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(count + more, Limits::min(), Limits::max()));
}

}  // namespace velmora::pve
