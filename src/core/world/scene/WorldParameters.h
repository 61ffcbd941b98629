#pragma once

#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace velmora {

// How to enter the world scene; also known as `World::Parameters`.
struct WorldParameters {
  static constexpr Vector2Int InvalidPos{-1, -1};

  // The cell to look at. InvalidPos leaves the camera where it was.
  Vector2Int Pos = InvalidPos;
  // The tutorial's sea: nothing is asked of the server, and these monsters are placed round the player's city.
  bool IsGuide = false;
  std::vector<int> MonsterID;
  // Handed on to the HUD in EATaskGuide.
  std::string TaskGuide;
};

}  // namespace velmora
