#pragma once

#include "base/Delegate.h"
#include "engine/scene/Math.h"

namespace velmora {

// Takes the world camera to the cell, at once or in a glide, and marks the cell.
void FocusCell(Vector2Int cell, bool glide);

// Leaves the city or an NPC city for the world, and runs `action` a second later, once the world is there. The wait is
// on the core's timer, so the form that asked may close at once. Returns false, having done nothing, while the world
// is locked or the fleet has no name yet; a tutorial step skips both checks.
bool LeaveCityThen(Action action);

// A tap on a position in a report: in the world the camera goes there at once, from the city or an NPC city once it has
// left for the world. Other scenes stay as they are.
void JumpToCell(Vector2Int cell);

}  // namespace velmora
