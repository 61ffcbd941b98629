#pragma once

#include <functional>
#include <string>

#include "engine/scene/Math.h"

namespace velmora {

// The target of a rally, for the form LegionLatency.
struct LegionLatencyParameters {
  Vector2Int Position{};
  std::string Name;
  int Level = 0;
  // The asset path of its picture.
  std::string Avatar;
  // 0 for a monster.
  int64_t PlayerId = 0;
  // Gets the chosen wait, in seconds.
  std::function<void(int)> Callback;
};

}  // namespace velmora
