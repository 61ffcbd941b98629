// Searches routes between random pairs of sea cells of the sample world.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "Timing.h"
#include "base/Random.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRNpccity.h"
#include "data/source/TableSources.h"
#include "data/table/DataTableSet.h"
#include "platform/navigation/NavMesh.h"
#include "support/Paths.h"
#include "worldgen/NavMeshBuilder.h"
#include "worldgen/WorldGenerator.h"

namespace {

using namespace velmora;

constexpr int kSearches = 5000;
// As the client asks for them.
constexpr int kSearchNodes = 4096;
// The size of the one corner buffer that all searches write into.
constexpr int kMaxCorners = 1024;

// Lays out the sample world from the positions in the port and king city tables, and keeps only
// its sea.
worldgen::SeaGrid SampleSea() {
  DataTableSet tables;
  TableSources::FromFolder(SourceDir() / "content/tables").CreateTables(tables);
  TableMgr::SetDataTableManager(&tables);
  worldgen::WorldPlan plan;
  for (const auto& city : TableMgr::Rows<DRNpccity>()) plan.Ports.push_back({city.Longitude, city.Latitude});
  for (const auto& city : TableMgr::Rows<DRKingcity>())
    plan.KingCities.push_back({city.KingCityPoxx, city.KingCityPoxy});
  // The tables are local to this function, so the manager must let go of them before it returns.
  TableMgr::SetDataTableManager(nullptr);
  return worldgen::GenerateWorld(plan).Sea;
}

// Draws cells until one is sea, so each sea cell is equally likely; a grid without sea would loop
// forever. The cell's y becomes the point's z.
NavPoint RandomSeaCell(const worldgen::SeaGrid& sea, Random& random) {
  while (true) {
    const worldgen::Cell cell{random.Next(sea.Width()), random.Next(sea.Height())};
    if (sea[cell]) return {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
  }
}

}  // namespace

int main() {
  const worldgen::SeaGrid sea = SampleSea();
  const auto mesh = NavMesh::Load(worldgen::BuildNavMesh(sea), kSearchNodes);
  // The fixed seed gives each run the same sequence of draws.
  Random random(1);
  std::array<NavPoint, kMaxCorners> corners;
  std::vector<double> milliseconds;
  for (int search = 0; search < kSearches; ++search) {
    const NavPoint from = RandomSeaCell(sea, random);
    const NavPoint to = RandomSeaCell(sea, random);
    const auto start = RealClock::now();
    // A pair without a route ends the bench, so no failed search enters the times.
    if (mesh->FindPath(from, to, corners) == 0) std::abort();
    milliseconds.push_back(MillisecondsSince(start));
  }
  // Of 5000 sorted times this reads index 4950, leaving 49 above it.
  std::printf("path_p99_ms %.2f\n", Percentile99(milliseconds));
}
