#pragma once

#include "worldgen/CoastMap.h"

namespace velmora::worldgen {

// A value of the decoration map. From Palm on they follow the prototypes in world_view.txt.
enum class Deco : uint8_t {
  None,
  Palm,
  Palms,
  Bush,
  Oak,
  Grove,
  Pines,
  Hill,
  Mountain,
  Peaks,
  Rocks,
  Hamlet,
  Wreck,
  Whale
};

// The client fills the map in blocks of 128 by 128 entries. At three entries to a cell a block is small enough to be
// filled within a frame, and whole blocks cover the map.
inline constexpr Cell kDecorationSize{24 * 128, 17 * 128};

Grid<uint8_t> ScatterDecoration(const CoastMap& coast, const WorldPlan& plan);

// The whole grid as an old chart, for the mini-map.
Picture PaintChart(const CoastMap& coast, int pixelsPerCell);

}  // namespace velmora::worldgen
