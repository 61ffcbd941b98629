#pragma once

#include <cstdint>
#include <string>

#include "base/Numeric.h"
#include "engine/scene/Math.h"

namespace velmora {

// The geometry of the world sea: a grid centred on the origin, with cell x along world X and cell y along world Z.
// Model::World inherits all of it; code that only converts positions needs no more than this header.
struct WorldGrid {
  static constexpr Vector2Int GridSize{1000, 700};
  static constexpr Vector2 WorldSize{1000, 700};
  static constexpr float CellSize = 1;
  // The open sea that is drawn around the grid.
  static constexpr Vector2 BorderSize{10, 10};
  static constexpr Vector2Int BorderGridSize{10, 10};

  // The centre of a cell, at sea level.
  static Vector3 GridToWorld(float x, float y) {
    return {(x - WorldSize.x * 0.5f) + 0.5f, 0, (y - WorldSize.y * 0.5f) + 0.5f};
  }
  static Vector3 GridToWorld(int x, int y) { return GridToWorld(static_cast<float>(x), static_cast<float>(y)); }
  static Vector3 GridToWorld(Vector2Int cell) { return GridToWorld(cell.x, cell.y); }

  // Truncates toward zero and does not clamp.
  static Vector2Int WorldToGrid(Vector2 ground) {
    return {ToInt(WorldSize.x * 0.5f + ground.x), ToInt(WorldSize.y * 0.5f + ground.y)};
  }
  static Vector2Int WorldToGrid(const Vector3& position) { return WorldToGrid(Vector2(position.x, position.z)); }

  static bool CheckGridPos(Vector2Int cell) {
    return cell.x >= 0 && cell.x < GridSize.x && cell.y >= 0 && cell.y < GridSize.y;
  }

  // Whatever stands on a cell has that cell's id.
  static int64_t PosToCellId(int x, int y);
  static int64_t PosToCellId(Vector2Int cell) { return PosToCellId(cell.x, cell.y); }
  static Vector2Int CellIdToPos(int64_t id);
  static std::string CellIdToPosStr(int64_t id);

  static Vector2 GridToLongitudeLatitude(Vector2Int cell);
  static Vector2 PosToLongitudeLatitude(const Vector3& position) {
    return GridToLongitudeLatitude(WorldToGrid(position));
  }
  static Vector2Int LongitudeLatitudeToGrid(Vector2 degrees);
};

}  // namespace velmora
