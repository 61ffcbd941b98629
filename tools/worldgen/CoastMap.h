#pragma once

#include "worldgen/Picture.h"
#include "worldgen/WorldGenerator.h"

namespace velmora::worldgen {

// The open sea that is drawn round the grid, in cells.
inline constexpr int kMargin = 10;
inline constexpr int kDrawnWidth = kWorldWidth + 2 * kMargin;
inline constexpr int kDrawnHeight = kWorldHeight + 2 * kMargin;

// The world as it is drawn: smooth fields over the cell grid. A place is in cells, with cell (x, y) reaching from x to
// x + 1; beyond the grid the edge continues.
class CoastMap {
 public:
  // The heights at which the terrain shader turns from meadow to forest, and from forest to rock.
  static constexpr float kForestLine = 0.38f;
  static constexpr float kTreeLine = 0.67f;

  CoastMap(const GeneratedWorld& world, uint32_t seed);

  // Cells from the waterline: positive at sea, negative on land. The middle of every cell lies on its own side.
  float Offshore(float x, float y) const { return Sample(m_Offshore, x, y); }
  // From 0 to 1: the height of the land, or the depth of the open sea.
  float Relief(float x, float y) const { return Sample(m_Relief, x, y); }

  // The control map of one tile of the terrain and the ocean; Coast.glsl reads it.
  Picture PaintTile(Cell tile, Cell tileCount) const;

 private:
  static float Sample(const Grid<float>& field, float x, float y);

  Grid<float> m_Offshore;
  Grid<float> m_Relief;
};

}  // namespace velmora::worldgen
