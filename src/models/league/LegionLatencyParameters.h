#pragma once

#include <functional>
#include <string>

#include "engine/scene/Math.h"
#include "engine/text/Markup.h"

namespace velmora {

// The target of a rally, for the form LegionLatency.
struct LegionLatencyParameters {
  Vector2Int Position{};
  // A monster's name of the tables, or a captain's through Shown.
  ShownText Name;
  int Level = 0;
  // The asset path of its picture.
  std::string Avatar;
  // 0 for a monster.
  int64_t PlayerId = 0;
  // Gets the chosen wait, in seconds.
  std::function<void(int)> Callback;
};

}  // namespace velmora
