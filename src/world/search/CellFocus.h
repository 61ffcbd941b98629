#pragma once

#include "engine/scene/Math.h"

namespace velmora {

// Takes the world camera to the cell, at once or in a glide, and marks the cell.
void FocusCell(Vector2Int cell, bool glide);

}  // namespace velmora
