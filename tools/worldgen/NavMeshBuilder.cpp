/*
 * Builds the mesh that ships navigate by, one tile at a time, and packs it into a single string of
 * bytes. Each tile passes from samples of the fairway through Recast's regions, contours and
 * polygons into Detour's format. The string holds a header, the sea grid with one byte for each
 * cell, and then the tiles that have water, each after its size.
 */
#include "worldgen/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

#include "base/Crc32.h"
#include "base/Format.h"
#include "platform/navigation/NavMesh.h"

namespace velmora::worldgen {
namespace {

constexpr int kTileSize = 32;
// Recast needs to see past a tile's edge to know where it joins the next one.
constexpr int kMargin = 2;
// Recast drops a region of a single sample, so each square gets 2 x 2 of them.
constexpr int kSamples = 2;
constexpr float kSampleSize = 1.0f / kSamples;
// The sea is flat, so these only have to be positive.
constexpr int kHeadroom = 2;
constexpr int kClimb = 1;

// Ties a Recast object to its own free function, so that it is released when Require throws
// halfway.
template <class T>
auto Own(T* object, void (*free)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// Copies the value as it lies in memory, so this machine's byte order and the type's layout become
// part of the file.
template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Require(bool succeeded, const char* step) {
  if (!succeeded) throw ClientCoreException(Format("The navigation mesh could not be built: {0} failed.", step));
}

void Rasterize(rcContext& context, const SeaGrid& sea, Cell tile, rcCompactHeightfield& surface) {
  constexpr int kSide = kTileSize + 2 * kMargin;
  const Cell origin{tile.x * kTileSize - kMargin, tile.y * kTileSize - kMargin};
  // Recast's y axis points up, so the map's y becomes its z.
  const float min[] = {static_cast<float>(origin.x), -1, static_cast<float>(origin.y)};
  const float max[] = {min[0] + kSide, 1, min[2] + kSide};

  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, kSide * kSamples, kSide * kSamples, min, max, kSampleSize, 1),
          "the height field");
  for (int y = 0; y < field->height; ++y) {
    for (int x = 0; x < field->width; ++x) {
      // Two samples in each direction share a square: samples 4 and 5 both fall to square 2 from
      // the origin. Squares beyond the grid count as land. A square starts at its corner's number,
      // so whole numbers in the mesh stand for cell centres.
      if (!IsFairway(sea, origin + Cell{x / kSamples, y / kSamples})) continue;
      rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, kClimb);
    }
  }
  Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, surface), "compacting");
}

std::string ToDetourTile(rcPolyMesh& mesh, Cell tile) {
  // Detour's default filter passes over polygons that have no flag set.
  std::fill_n(mesh.flags, mesh.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.tileX = tile.x;
  params.tileY = tile.y;
  std::copy_n(mesh.bmin, 3, params.bmin);
  std::copy_n(mesh.bmax, 3, params.bmax);
  params.walkableHeight = kHeadroom;
  params.walkableClimb = kClimb;
  params.cs = mesh.cs;
  params.ch = mesh.ch;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size), "writing a tile");
  // Copied because Detour allocated the block, which has to go back through dtFree.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  dtFree(data);
  return bytes;
}

// Empty for a tile without water.
std::string BuildTile(const SeaGrid& sea, Cell tile) {
  rcContext context(false);
  const auto surface = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Rasterize(context, sea, tile, *surface);
  if (surface->spanCount == 0) return {};
  // The margin is given in samples and becomes a border without polygons, so that tiles end
  // exactly at their common edge. The zeros keep even the smallest region and merge none.
  Require(rcBuildRegionsMonotone(&context, *surface, kMargin * kSamples, 0, 0), "finding regions");

  // Shores are not simplified: a shortcut could cross land or leave a sea cell outside.
  constexpr float kNoDeviation = 0.001f;
  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *surface, kNoDeviation, 0, *contours), "tracing shores");
  // Water in the margin alone gives spans but no contour, so this tile is empty too.
  if (contours->nconts == 0) return {};

  const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh), "making polygons");
  return ToDetourTile(*mesh, tile);
}

}  // namespace

std::string BuildNavMesh(const SeaGrid& sea) {
  std::string body(sea.Values().begin(), sea.Values().end());
  // The last tiles may reach past the grid: a height of 70 gives three rows, the third from 64 to
  // 95.
  for (int y = 0; y * kTileSize < sea.Height(); ++y) {
    for (int x = 0; x * kTileSize < sea.Width(); ++x) {
      const std::string tile = BuildTile(sea, {x, y});
      if (tile.empty()) continue;
      // The reader needs the size to find the next tile. Empty tiles leave no entry at all.
      Append(body, static_cast<uint32_t>(tile.size()));
      body += tile;
    }
  }
  std::string file;
  // Written last although it stands first, because the checksum needs the finished body.
  Append(file, NavMeshHeader{.Width = sea.Width(), .Height = sea.Height(), .TileSize = kTileSize, .Crc = Crc32(body)});
  return file + body;
}

}  // namespace velmora::worldgen
