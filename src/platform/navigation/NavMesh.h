#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace velmora {

class CorridorSearch;

// One unit is one cell, and the centre of cell (x, y) is (x, 0, y).
struct NavPoint {
  float x = 0, y = 0, z = 0;
};

// A mesh file is this header, a byte for each cell (0 for land), then each Detour tile as its 32-bit length and its
// bytes.
struct NavMeshHeader {
  static constexpr uint32_t kMagic = 0x3156414E;  // "NAV1"
  static constexpr int32_t kMaxTiles = 1 << 10;
  static constexpr int32_t kMaxPolygonsInTile = 1 << 12;

  uint32_t Magic = kMagic;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t TileSize = 0;
  // Of everything after the header. Detour trusts its tiles, so a damaged file must not reach it.
  uint32_t Crc = 0;
};

// Path search over the sea. docs/world-map.md tells how the mesh is made.
class NavMesh {
 public:
  // Null when the bytes are not a sound mesh.
  static std::unique_ptr<NavMesh> Load(std::string_view bytes, int minSearchNodes);
  ~NavMesh();

  NavPoint Size() const { return m_Size; }
  // The tiles as Detour holds them, for a search of one's own over the same sea.
  const dtNavMesh& Detour() const { return *m_Mesh; }

  // Writes the corners of a route, which are centres of sea cells, into `path` and returns their number, 0 when there
  // is none. An end on land moves to the nearest water, if there is some close by.
  int FindPath(NavPoint start, NavPoint end, std::span<NavPoint> path);

 private:
  using Polygon = uint32_t;

  NavMesh();
  bool AddTiles(std::string_view tiles, int& polygonCount, bool& offMeshLinks);
  Polygon SnapToWater(NavPoint& point) const;
  bool HasClearView(NavPoint from, NavPoint to) const;
  int DropNeedlessCorners(std::span<NavPoint> path) const;

  std::unique_ptr<dtNavMesh> m_Mesh;
  std::unique_ptr<dtNavMeshQuery> m_Query;
  // Null for a mesh with off-mesh links, which only Detour's search follows.
  std::unique_ptr<CorridorSearch> m_Search;
  std::vector<Polygon> m_Corridor;
  NavPoint m_Size;
  std::string m_Sea;
};

}  // namespace velmora
