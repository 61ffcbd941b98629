/*
 * Builds the sea once from the city tables, then answers questions about its cells: their ids,
 * their distances, whether they are water and how long the way between two of them is. The sea
 * grid and the mesh for path search are each made at first use and shared by later calls, the mesh
 * from the grid. The table rows must therefore be in place before the first question about water
 * or routes.
 */
#include "sandbox/features/sea/Chart.h"

#include <array>
#include <cmath>

#include "data/IdUtil.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRNpccity.h"
#include "platform/navigation/NavMesh.h"
#include "sandbox/Tables.h"
#include "worldgen/NavMeshBuilder.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// y must stay within 0 to 9999, or it spills into x. The cell {12, 345} gives the sequence 120345,
// which CellOf splits back into 12 and 345.
constexpr int kCellIdColumn = 10'000;
constexpr int kSearchNodes = 4096;
constexpr int kMaxCorners = 1024;
constexpr int kPortBerth = 2;
constexpr int kKingCityBerth = 7;

struct Chart {
  Chart() {
    for (const DRNpccity& city : Rows<DRNpccity>()) Plan.Ports.push_back({city.Longitude, city.Latitude});
    for (const DRKingcity& city : Rows<DRKingcity>()) Plan.KingCities.push_back({city.KingCityPoxx, city.KingCityPoxy});
    Sea = worldgen::GenerateWorld(Plan).Sea;
  }

  worldgen::WorldPlan Plan;
  worldgen::SeaGrid Sea{0, 0};
};

// Made at first use and kept for the process: it takes a moment, and never changes.
const Chart& TheChart() {
  static const Chart chart;
  return chart;
}

NavMesh& Fairways() {
  static const auto mesh = NavMesh::Load(worldgen::BuildNavMesh(TheChart().Sea), kSearchNodes);
  return *mesh;
}

bool IsNearAny(Cell cell, const std::vector<Cell>& places, int berth) {
  return std::ranges::any_of(places, [=](Cell place) { return Distance(cell, place) <= berth; });
}

NavPoint ToNav(Cell cell) { return {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)}; }

}  // namespace VELMORA_UNITY_ID

int64_t IdOf(Cell cell) { return IdUtil::GenID(0, EIdType::ItZoneGrid, int64_t{cell.x} * kCellIdColumn + cell.y); }

Cell CellOf(int64_t cellId) {
  const int64_t sequence = IdUtil::GetSeqId(cellId);
  return {static_cast<int>(sequence / kCellIdColumn), static_cast<int>(sequence % kCellIdColumn)};
}

int Distance(Cell from, Cell to) { return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)); }

uint32_t Hash(Cell cell, uint32_t salt) {
  uint32_t hash = cell.x * 0x9E3779B1u ^ cell.y * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 16) * 0x7FEB352Du;
  hash = (hash ^ hash >> 15) * 0x846CA68Bu;
  return hash ^ hash >> 16;
}

bool IsSea(Cell cell) { return TheChart().Sea.At(cell); }

bool IsOpenWater(Cell cell) {
  const Chart& chart = TheChart();
  for (const Cell corner : {Cell{0, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{-1, -1}}) {
    if (!worldgen::IsFairway(chart.Sea, cell + corner)) return false;
  }
  // The limits themselves still count as near: 2 cells from a port fails and 3 passes, 7 from a
  // king city fails and 8 passes.
  return !IsNearAny(cell, chart.Plan.Ports, kPortBerth) && !IsNearAny(cell, chart.Plan.KingCities, kKingCityBerth);
}

std::optional<float> RouteLength(Cell from, Cell to) {
  std::array<NavPoint, kMaxCorners> corners;
  const int count = Fairways().FindPath(ToNav(from), ToNav(to), corners);
  // A way needs at least its two ends, so a shorter answer means that none was found.
  if (count < 2) return std::nullopt;
  float length = 0;
  for (int i = 1; i < count; ++i)
    length += std::hypot(corners[i].x - corners[i - 1].x, corners[i].z - corners[i - 1].z);
  return length;
}

}  // namespace velmora::sandbox
