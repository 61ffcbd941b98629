/*
 * Moves the camera and then places the selection effect at the cell's world position. The cell is
 * used as given, so the caller checks its range.
 */
#include "world/search/CellFocus.h"

#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldView.h"

namespace velmora {

void FocusCell(Vector2Int cell, bool glide) {
  World& world = SceneManager::World();
  world.Camera().SetLookAtCell(cell, glide);
  world.View().ShowSelectCellEffect(WorldGrid::GridToWorld(cell));
}

}  // namespace velmora
