/*
 * Packs a cell into a 64-bit id and unpacks it, and scales cells linearly to degrees and back.
 */
#include "core/world/grid/WorldGrid.h"

#include "base/Format.h"

namespace velmora {
namespace {

constexpr int kCellsInIdColumn = 10'000;
constexpr int64_t kIdSequenceFactor = 1'000'000;
constexpr int64_t kCellIdType = 2;

// The degrees of longitude and latitude that the grid spans.
constexpr Vector2 kDegrees{200, 140};

}  // namespace

// The factor is a multiple of 64, so the low bits are free and the OR works as an addition: cell
// (500, 350) gives 5000350000002.
int64_t WorldGrid::PosToCellId(int x, int y) { return (x * kCellsInIdColumn + y) * kIdSequenceFactor | kCellIdType; }

Vector2Int WorldGrid::CellIdToPos(int64_t id) {
  const auto sequence = static_cast<int32_t>(id / kIdSequenceFactor);
  return {sequence / kCellsInIdColumn, sequence % kCellsInIdColumn};
}

std::string WorldGrid::CellIdToPosStr(int64_t id) {
  const Vector2Int cell = CellIdToPos(id);
  return Format("{0},{1}", cell.x, cell.y);
}

Vector2 WorldGrid::GridToLongitudeLatitude(Vector2Int cell) {
  // Cell (0, 0) maps to -100, -70 degrees and cell (500, 350) to 0, 0.
  return kDegrees / Vector2(GridSize) * Vector2(cell) - kDegrees * 0.5f;
}

Vector2Int WorldGrid::LongitudeLatitudeToGrid(Vector2 degrees) {
  const Vector2 cell = (degrees + kDegrees * 0.5f) * (Vector2(GridSize) / kDegrees);
  return {RoundToInt(cell.x), RoundToInt(cell.y)};
}

}  // namespace velmora
