#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace velmora {

// A ship that the client sails by itself, such as a pirate or a liner.
struct ClientMarch {
  // Puts the ship on the sea, or gives it this course if it is there already. True in the second case.
  bool SetSail() const;

  int64_t ArmyId = 0;
  int ShipId = 0;
  Vector2Int From{};
  Vector2Int To{};
  int64_t StartTime = 0;
  int64_t EndTime = 0;
};

}  // namespace velmora
