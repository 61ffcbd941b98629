#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Crc32.h"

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

// The point moved a hair toward another. A corner lies on the rim of several polygons; this picks the one on the way.
NavPoint Nudged(NavPoint point, NavPoint toward) {
  const float step = 0.02f / std::max(1.0f, std::hypot(toward.x - point.x, toward.z - point.z));
  return {point.x + (toward.x - point.x) * step, 0, point.z + (toward.z - point.z) * step};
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
  if (header.Crc != Crc32(bytes)) return nullptr;

  std::unique_ptr<NavMesh> mesh(new NavMesh);
  mesh->m_Size = {static_cast<float>(header.Width), 0, static_cast<float>(header.Height)};
  const auto tileSize = static_cast<float>(header.TileSize);
  const dtNavMeshParams params{.orig = {0, 0, 0},
                               .tileWidth = tileSize,
                               .tileHeight = tileSize,
                               .maxTiles = NavMeshHeader::kMaxTiles,
                               .maxPolys = NavMeshHeader::kMaxPolygonsInTile};
  int polygonCount = 0;
  if (dtStatusFailed(mesh->m_Mesh->init(&params)) || !mesh->AddTiles(bytes, polygonCount)) return nullptr;

  // With room for every polygon, no search gives up half way round a continent.
  const int searchNodes = std::min(std::max(minSearchNodes, 2 * polygonCount), kMaxSearchNodes);
  if (dtStatusFailed(mesh->m_Query->init(mesh->m_Mesh.get(), searchNodes))) return nullptr;
  return mesh;
}

bool NavMesh::AddTiles(std::string_view tiles, int& polygonCount) {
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
    polygonCount += m_Mesh->getTileByRef(tile)->header->polyCount;
  }
  return true;
}

int NavMesh::FindPath(NavPoint start, NavPoint end, std::span<NavPoint> path) {
  const Polygon first = SnapToWater(start);
  const Polygon last = SnapToWater(end);
  if (!first || !last || path.size() < 2) return 0;

  int polygons = 0;
  m_Query->findPath(first, last, &start.x, &end.x, &kAnyWater, m_Corridor.data(), &polygons, kMaxCorridorLength);
  if (polygons == 0) return 0;

  int corners = 0;
  m_Query->findStraightPath(&start.x, &end.x, m_Corridor.data(), polygons, &path[0].x, nullptr, nullptr, &corners,
                            static_cast<int>(path.size()));
  path = path.first(corners);
  for (NavPoint& corner : path) corner.y = 0;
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

bool NavMesh::HasClearView(NavPoint from, NavPoint to) const {
  NavPoint start = Nudged(from, to);
  const NavPoint end = Nudged(to, from);
  dtRaycastHit hit{};
  return dtStatusSucceed(m_Query->raycast(SnapToWater(start), &start.x, &end.x, &kAnyWater, 0, &hit)) && hit.t >= 1;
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
