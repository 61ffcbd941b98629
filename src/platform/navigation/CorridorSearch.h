#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// The cheapest chain of polygons between two points of the mesh. It takes the same steps as Detour's own search, in
// the same order and with the same sums, so it finds the same corridors; but its nodes sit in flat arrays that are
// kept from one search to the next and found by the polygon's place in the mesh rather than through a hash.
class CorridorSearch {
 public:
  // The mesh must hold all its tiles already and keep them. At most `maxNodes` nodes are searched, as in Detour.
  CorridorSearch(const dtNavMesh& mesh, int maxNodes);

  // Writes the polygons from `start` to `end` into `corridor` and returns their number. When the end cannot be
  // reached, or there are too many polygons on the way, the corridor leads to the polygon closest to the end that was
  // found; when it is too long for `corridor`, its beginning is written.
  int Find(dtPolyRef start, dtPolyRef end, const float* startPos, const float* endPos, const dtQueryFilter& filter,
           std::span<dtPolyRef> corridor);

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  // Detour keeps a node for each side of a tile that a polygon is entered from, and one for within its tile.
  static constexpr int kStates = 4;

  struct Node {
    float Pos[3];
    float Cost;
    float Total;
    // The node this one was reached from, or kNone.
    uint32_t Parent;
    dtPolyRef Ref;
    const dtMeshTile* Tile;
    const dtPoly* Poly;
    bool Open;
    bool Closed;
  };
  struct Entry {
    float Total;
    uint32_t Node;
  };
  struct Slot {
    uint32_t Search = 0;
    uint32_t Node = 0;
  };
  struct Tile {
    const dtMeshTile* Mesh;
    // Its polygons' slots, kStates for each.
    Slot* Slots;
  };

  // kNone when the pool is used up.
  uint32_t NodeOf(dtPolyRef ref, Slot& slot, const dtMeshTile* tile, const dtPoly* poly);
  void MidPoint(const dtMeshTile* fromTile, const dtPoly* fromPoly, unsigned int crossed, float* mid) const;
  void Push(uint32_t node);
  uint32_t Pop();
  void BubbleUp(uint32_t at, Entry entry);
  void TrickleDown(uint32_t at, Entry entry);
  int PathTo(uint32_t node, std::span<dtPolyRef> corridor) const;

  const dtNavMesh& m_Mesh;
  // A polygon's reference holds its tile's index and its own, as Detour packs them.
  uint32_t m_PolygonBits = 0;
  uint32_t m_PolygonMask = 0;
  uint32_t m_TileMask = 0;
  std::vector<Tile> m_Tiles;
  std::vector<Slot> m_Slots;
  std::vector<Node> m_Nodes;
  std::vector<Entry> m_Heap;
  uint32_t m_MaxNodes = 0;
  uint32_t m_Search = 0;
};

}  // namespace velmora
