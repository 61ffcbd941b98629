#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Crc32.h"
#include "platform/navigation/CorridorSearch.h"

namespace velmora {
namespace {

constexpr int kMaxSearchNodes = 65535;
constexpr int kMaxCorridorLength = 4096;
// How far, in cells, a point on land looks for water.
constexpr float kShoreReach = 16;

const dtQueryFilter kAnyWater;

template <class T>
bool Take(std::string_view& bytes, T& value) {
  if (bytes.size() < sizeof value) return false;
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return true;
}

}  // namespace

NavMesh::NavMesh()
    : m_Mesh(std::make_unique<dtNavMesh>()),
      m_Query(std::make_unique<dtNavMeshQuery>()),
      m_Corridor(kMaxCorridorLength) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Load(std::string_view bytes, int minSearchNodes) {
  NavMeshHeader header;
  if (!Take(bytes, header) || header.Magic != NavMeshHeader::kMagic || header.TileSize <= 0) return nullptr;
  const size_t cells = static_cast<size_t>(header.Width) * static_cast<size_t>(header.Height);
  if (header.Width <= 0 || header.Height <= 0 || cells > bytes.size() || header.Crc != Crc32(bytes)) return nullptr;

  std::unique_ptr<NavMesh> mesh(new NavMesh);
  mesh->m_Size = {static_cast<float>(header.Width), 0, static_cast<float>(header.Height)};
  mesh->m_Sea = bytes.substr(0, cells);
  bytes.remove_prefix(cells);
  const auto tileSize = static_cast<float>(header.TileSize);
  const dtNavMeshParams params{.orig = {0, 0, 0},
                               .tileWidth = tileSize,
                               .tileHeight = tileSize,
                               .maxTiles = NavMeshHeader::kMaxTiles,
                               .maxPolys = NavMeshHeader::kMaxPolygonsInTile};
  int polygonCount = 0;
  bool offMeshLinks = false;
  if (dtStatusFailed(mesh->m_Mesh->init(&params)) || !mesh->AddTiles(bytes, polygonCount, offMeshLinks)) {
    return nullptr;
  }

  // With room for every polygon, no search gives up half way round a continent.
  const int searchNodes = std::min(std::max(minSearchNodes, 2 * polygonCount), kMaxSearchNodes);
  if (dtStatusFailed(mesh->m_Query->init(mesh->m_Mesh.get(), searchNodes))) return nullptr;
  if (!offMeshLinks) mesh->m_Search = std::make_unique<CorridorSearch>(*mesh->m_Mesh, searchNodes);
  return mesh;
}

bool NavMesh::AddTiles(std::string_view tiles, int& polygonCount, bool& offMeshLinks) {
  while (!tiles.empty()) {
    uint32_t size = 0;
    if (!Take(tiles, size) || size > tiles.size() || size < sizeof(dtMeshHeader)) return false;
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::memcpy(data, tiles.data(), size);
    tiles.remove_prefix(size);

    dtTileRef tile = 0;
    if (dtStatusFailed(m_Mesh->addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA, 0, &tile))) {
      dtFree(data);
      return false;
    }
    const dtMeshHeader& added = *m_Mesh->getTileByRef(tile)->header;
    polygonCount += added.polyCount;
    offMeshLinks = offMeshLinks || added.offMeshConCount > 0;
  }
  return true;
}

int NavMesh::FindPath(NavPoint start, NavPoint end, std::span<NavPoint> path) {
  const Polygon first = SnapToWater(start);
  const Polygon last = SnapToWater(end);
  if (!first || !last || path.size() < 2) return 0;

  int polygons = 0;
  if (m_Search) {
    polygons = m_Search->Find(first, last, &start.x, &end.x, kAnyWater, m_Corridor);
  } else {
    m_Query->findPath(first, last, &start.x, &end.x, &kAnyWater, m_Corridor.data(), &polygons, kMaxCorridorLength);
  }
  if (polygons == 0) return 0;

  int corners = 0;
  m_Query->findStraightPath(&start.x, &end.x, m_Corridor.data(), polygons, &path[0].x, nullptr, nullptr, &corners,
                            static_cast<int>(path.size()));
  path = path.first(corners);
  for (NavPoint& corner : path) corner = {std::round(corner.x), 0, std::round(corner.z)};
  return DropNeedlessCorners(path);
}

NavMesh::Polygon NavMesh::SnapToWater(NavPoint& point) const {
  for (const float reach : {0.01f, kShoreReach}) {
    const NavPoint extent{reach, 4, reach};
    Polygon polygon = 0;
    NavPoint nearest;
    m_Query->findNearestPoly(&point.x, &extent.x, &kAnyWater, &polygon, &nearest.x);
    if (!polygon) continue;
    point = {nearest.x, 0, nearest.z};
    return polygon;
  }
  return 0;
}

// Slides a square that is a little smaller than a cell along the line. Detour's ray cast is no use here: rays between
// cell centres pass exactly through the mesh's corners, where it answers either way.
bool NavMesh::HasClearView(NavPoint from, NavPoint to) const {
  constexpr float kHalfSide = 0.4f;
  const auto width = static_cast<size_t>(m_Size.x);
  const int steps = 1 + static_cast<int>(2 * std::max(std::abs(to.x - from.x), std::abs(to.z - from.z)));
  for (int step = 1; step < steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float x = from.x + (to.x - from.x) * t, z = from.z + (to.z - from.z) * t;
    // The square's corners lie in two columns and two rows at most, and off the grid is land. Rounded down, a number
    // from 0 up is cut off at the point, and one below 0 is never a cell.
    const float left = x - kHalfSide + 0.5f, right = x + kHalfSide + 0.5f;
    const float top = z - kHalfSide + 0.5f, bottom = z + kHalfSide + 0.5f;
    if (!(left >= 0 && right < m_Size.x && top >= 0 && bottom < m_Size.z)) return false;
    const char* upper = &m_Sea[static_cast<size_t>(top) * width];
    const char* lower = &m_Sea[static_cast<size_t>(bottom) * width];
    const auto first = static_cast<size_t>(left), last = static_cast<size_t>(right);
    if (!upper[first] || !upper[last] || !lower[first] || !lower[last]) return false;
  }
  return true;
}

// The search walks from tile to tile, which leaves kinks in open water.
int NavMesh::DropNeedlessCorners(std::span<NavPoint> path) const {
  int count = static_cast<int>(path.size());
  for (int before = count + 1; count > 2 && count < before;) {
    before = count;
    count = 1;
    for (int i = 1; i < before; ++i) {
      if (i + 1 == before || !HasClearView(path[count - 1], path[i + 1])) path[count++] = path[i];
    }
  }
  return count;
}

}  // namespace velmora
