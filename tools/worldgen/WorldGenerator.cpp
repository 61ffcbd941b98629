/*
 * Builds a sea map from a seed and a plan of places, and turns byte grids into strings. Noise
 * first fills the elevation grid, where below 0 means water; the Sculptor then stamps bays and
 * islands into that same grid. A flood fill from a corner of the map finds the open sea, channels
 * are dug from places it missed, and a second fill decides which cells count as sea and makes the
 * rest land. Each step works on the elevations left by the one before, so their order matters.
 */
#include "worldgen/WorldGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "worldgen/Noise.h"

namespace velmora::worldgen {
namespace {

using Elevation = Grid<float>;

// How far below or above the water a cell is put when it has to change sides.
constexpr float kShallow = 0.02f;

float SmoothStep(float from, float to, float value) {
  const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float Distance(Cell a, Cell b) { return std::hypot(static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y)); }

// Continents cut by straits, with islands strewn between them, and open sea along the rim and around home.
void RaiseLand(Elevation& elevation, uint32_t seed) {
  const Noise continents(seed, 260, 6), straits(seed + 1, 300, 5), islands(seed + 2, 26, 3), chains(seed + 3, 120, 2);
  const Noise coasts(seed + 5, 70, 4);
  elevation.ForEach([&](Cell cell) {
    const auto x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
    const float toRim = std::min({x, y, kWorldWidth - 1 - x, kWorldHeight - 1 - y});
    // Below 0 where the noise is within 0.045 of zero, which cuts narrow channels along its zero
    // line.
    const float bankOfStrait = 3 * (std::abs(straits(x, y)) - 0.045f);
    const float homeBasin = 1 - SmoothStep(20, 110, Distance(cell, kHomeWaters));
    const float continent = std::min(continents(x, y) - 0.08f - 0.9f * homeBasin, bankOfStrait);
    const float island = 0.6f * (islands(x, y) - 0.62f + 0.25f * chains(x, y));
    // The first term keeps cells less than 4 from the rim under water whatever the noise says, and
    // the flood fill from the corner depends on that. The second puts the shore about 36 cells in,
    // shifted by the noise.
    const float outerShore = std::min(toRim / 40 - 0.1f, toRim / 60 - 0.6f + 0.45f * coasts(x, y));
    elevation[cell] = std::min(std::max(continent, island), outerShore);
  });
}

// Shapes the land around the places that the game needs.
class Sculptor {
 public:
  Sculptor(Elevation& elevation, uint32_t seed) : m_Elevation(elevation), m_Roughness(seed + 4, 7, 2) {}

  void AddIsland(Cell centre, float radius) {
    Stamp(centre, radius, [](float old, float inside) { return std::max(old, inside); });
  }

  void AddBay(Cell centre, float radius) {
    Stamp(centre, radius, [](float old, float inside) { return std::min(old, -inside); });
  }

  void AddPort(Cell port) {
    AddBay(port + Cell{0, -7}, 11);
    AddIsland(port + Cell{0, 10}, 9);
    AddIsland(port + Cell{-7, 6}, 4.5f);
    AddIsland(port + Cell{7, 7}, 5);
    // Comes last because the roughened islands can reach the port cell: the big one has its centre
    // 10 away and a radius of 9.
    AddBay(port + Cell{0, -1}, 3.6f);
  }

  void AddKingCity(Cell city) {
    constexpr int kIslets = 7;
    constexpr float kRing = 17;
    // The bay comes first; dug later, it would drown the islets.
    AddBay(city, kRing + 9);
    for (int i = 0; i < kIslets; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kIslets;
      AddIsland(city + Cell{static_cast<int>(kRing * std::sin(angle)), static_cast<int>(kRing * std::cos(angle))}, 3);
    }
  }

 private:
  // `combine` gets the old elevation and a cone that is 0 on the ragged edge of the circle and positive inside it.
  template <class Combine>
  void Stamp(Cell centre, float radius, Combine combine) {
    constexpr float kSlope = 0.05f;
    constexpr int kSkirt = 30;
    // Beyond the circle the cone changes sign, which gives bays sloping banks and islands shelving
    // shores. About 30 cells out it is near 1.5 from zero, past the usual elevations, so the stamp
    // ends without a visible step.
    m_Elevation.ForEachNear(centre, static_cast<int>(radius) + kSkirt, [&](Cell cell) {
      const float edge = radius * (1 + 0.22f * m_Roughness(static_cast<float>(cell.x), static_cast<float>(cell.y)));
      m_Elevation[cell] = combine(m_Elevation[cell], (edge - Distance(cell, centre)) * kSlope);
    });
  }

  Elevation& m_Elevation;
  Noise m_Roughness;
};

// Marks the fairway squares that connect with the rim of the map.
SeaGrid OpenSeaFairways(const Elevation& elevation) {
  SeaGrid water(kWorldWidth, kWorldHeight);
  water.ForEach([&](Cell cell) { water[cell] = elevation[cell] < 0; });

  SeaGrid reached(kWorldWidth, kWorldHeight);
  std::vector<Cell> pending{{0, 0}};
  while (!pending.empty()) {
    const Cell square = pending.back();
    pending.pop_back();
    // Neighbours are pushed without a bounds check, so IsFairway has to turn down squares off the
    // map before `reached` is indexed.
    if (!IsFairway(water, square) || reached[square]) continue;
    reached[square] = 1;
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) pending.push_back(square + step);
  }
  return reached;
}

// Digs a channel from a landlocked place to the nearest open sea.
void ConnectToOpenSea(Elevation& elevation, Sculptor& sculptor, const SeaGrid& fairways, Cell place) {
  if (!elevation.Contains(place) || fairways[place]) return;
  Cell mouth{0, 0};
  fairways.ForEach([&](Cell square) {
    if (fairways[square] && Distance(square, place) < Distance(mouth, place)) mouth = square;
  });
  // The extra step keeps the divisor above 0 and the stamps close enough to overlap.
  const int steps = static_cast<int>(Distance(place, mouth)) + 1;
  for (int i = 0; i <= steps; ++i) {
    sculptor.AddBay(place + Cell{(mouth.x - place.x) * i / steps, (mouth.y - place.y) * i / steps}, 3.6f);
  }
}

// Lakes and creeks that no ship can enter become land.
void FillUnreachableWater(GeneratedWorld& world) {
  const SeaGrid fairways = OpenSeaFairways(world.Elevation);
  fairways.ForEach([&](Cell cell) {
    world.Sea[cell] = fairways[cell] || fairways.At(cell + Cell{-1, 0}) || fairways.At(cell + Cell{0, -1}) ||
                      fairways.At(cell + Cell{-1, -1});
    // Depth is mirrored into height: -0.3 becomes 0.3 and -0.005 becomes 0.02, so no cell outside
    // Sea stays under water.
    if (!world.Sea[cell]) world.Elevation[cell] = std::max(std::abs(world.Elevation[cell]), kShallow);
  });
}

}  // namespace

GeneratedWorld GenerateWorld(const WorldPlan& plan) {
  GeneratedWorld world;
  RaiseLand(world.Elevation, plan.Seed);

  Sculptor sculptor(world.Elevation, plan.Seed);
  sculptor.AddBay(kHomeWaters, 20);
  sculptor.AddIsland(kHomeIsland, 4);
  sculptor.AddIsland(kHomeWaters + Cell{-6, 5}, 2.2f);
  for (const Cell city : plan.KingCities) sculptor.AddKingCity(city);
  for (const Cell port : plan.Ports) sculptor.AddPort(port);

  // Taken once all places are stamped; the channels dug below do not update it, so
  // FillUnreachableWater floods the map afresh.
  const SeaGrid fairways = OpenSeaFairways(world.Elevation);
  for (const auto& places : {plan.Ports, plan.KingCities, {kHomeWaters}}) {
    for (const Cell place : places) ConnectToOpenSea(world.Elevation, sculptor, fairways, place);
  }
  FillUnreachableWater(world);
  return world;
}

std::string SerializeGrid(const Grid<uint8_t>& grid) {
  // The size takes eight bytes in the machine's own byte order, so a 1000 by 700 grid gives
  // 700,008 bytes.
  const int32_t size[] = {grid.Width(), grid.Height()};
  return std::string(reinterpret_cast<const char*>(size), sizeof size)
      .append(grid.Values().begin(), grid.Values().end());
}

}  // namespace velmora::worldgen
