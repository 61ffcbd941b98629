#pragma once

#include "engine/scene/Math.h"

namespace velmora {

// For the form ReinforeRecall.
struct ReinforeRecallParameters {
  // The ally's city in which the player's fleet stands.
  Vector2Int m_Pos{};
};

}  // namespace velmora
