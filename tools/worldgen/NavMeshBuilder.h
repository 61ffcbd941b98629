#pragma once

#include <string>

#include "worldgen/Grid.h"

namespace velmora::worldgen {

// The mesh file that NavMesh loads. It covers exactly the fairway squares, so its corners are centres of sea cells
// and a route keeps half a cell away from land.
std::string BuildNavMesh(const SeaGrid& sea);

}  // namespace velmora::worldgen
