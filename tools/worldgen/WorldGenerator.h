#pragma once

#include <string>
#include <vector>

#include "worldgen/Grid.h"

namespace velmora::worldgen {

inline constexpr int kWorldWidth = 1000;
inline constexpr int kWorldHeight = 700;

// The middle of the home waters, where players start: open sea, with an island to sail round to the north-east.
inline constexpr Cell kHomeWaters{470, 320};
inline constexpr Cell kHomeIsland{kHomeWaters.x + 9, kHomeWaters.y + 8};

struct WorldPlan {
  uint32_t Seed = 1707;
  // Each lies on the water at a southern shore, where the camera sees it in front of its land.
  std::vector<Cell> Ports;
  // Each lies in open water inside a ring of islets.
  std::vector<Cell> KingCities;
};

struct GeneratedWorld {
  // Above 0 on land and below 0 at sea, reaching about 1 far from a shore.
  Grid<float> Elevation{kWorldWidth, kWorldHeight};
  // Every sea cell can be reached from every other.
  SeaGrid Sea{kWorldWidth, kWorldHeight};
};

GeneratedWorld GenerateWorld(const WorldPlan& plan);

// The file form of a byte grid: width, height, then the rows.
std::string SerializeGrid(const Grid<uint8_t>& grid);

}  // namespace velmora::worldgen
