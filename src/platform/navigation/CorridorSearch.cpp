#include "platform/navigation/CorridorSearch.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <bit>

namespace velmora {
namespace {

// Detour's weight on the distance still to go, a little under one.
constexpr float kHeuristicScale = 0.999f;

float Cost(const dtQueryFilter& filter, const float* from, const float* to, const dtPoly& across) {
  return dtVdist(from, to) * filter.getAreaCost(across.getArea());
}

}  // namespace

CorridorSearch::CorridorSearch(const dtNavMesh& mesh, int maxNodes)
    : m_Mesh(mesh),
      m_PolygonBits(static_cast<uint32_t>(std::popcount(mesh.decodePolyIdPoly(~dtPolyRef{0})))),
      m_PolygonMask(mesh.decodePolyIdPoly(~dtPolyRef{0})),
      m_TileMask(mesh.decodePolyIdTile(~dtPolyRef{0})),
      m_MaxNodes(static_cast<uint32_t>(std::max(maxNodes, 1))) {
  std::vector<size_t> firstSlots;
  size_t slots = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    m_Tiles.push_back({tile, nullptr});
    firstSlots.push_back(slots);
    if (tile->header) slots += static_cast<size_t>(tile->header->polyCount) * kStates;
  }
  m_Slots.resize(slots);
  for (size_t i = 0; i < m_Tiles.size(); ++i) m_Tiles[i].Slots = m_Slots.data() + firstSlots[i];
  m_Nodes.reserve(m_MaxNodes);
  m_Heap.reserve(m_MaxNodes);
}

inline uint32_t CorridorSearch::NodeOf(dtPolyRef ref, Slot& slot, const dtMeshTile* tile, const dtPoly* poly) {
  if (slot.Search == m_Search) return slot.Node;
  if (m_Nodes.size() == m_MaxNodes) return kNone;
  slot = {m_Search, static_cast<uint32_t>(m_Nodes.size())};
  m_Nodes.push_back({.Pos = {0, 0, 0},
                     .Cost = 0,
                     .Total = 0,
                     .Parent = kNone,
                     .Ref = ref,
                     .Tile = tile,
                     .Poly = poly,
                     .Open = false,
                     .Closed = false});
  return slot.Node;
}

// The middle of the edge that the link crosses; where the polygon has more than one link to the same neighbour, the
// middle of the first one's. Where a polygon borders several of another tile, a link covers only its share of the
// edge.
inline void CorridorSearch::MidPoint(const dtMeshTile* fromTile, const dtPoly* fromPoly, unsigned int crossed,
                                     float* mid) const {
  const dtPolyRef to = fromTile->links[crossed].ref;
  unsigned int first = fromPoly->firstLink;
  while (fromTile->links[first].ref != to) first = fromTile->links[first].next;
  const dtLink* link = &fromTile->links[first];
  const float* v0 = &fromTile->verts[fromPoly->verts[link->edge] * 3];
  const float* v1 = &fromTile->verts[fromPoly->verts[(link->edge + 1) % static_cast<int>(fromPoly->vertCount)] * 3];
  float left[3], right[3];
  dtVcopy(left, v0);
  dtVcopy(right, v1);
  if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
    const float s = 1.0f / 255.0f;
    dtVlerp(left, v0, v1, link->bmin * s);
    dtVlerp(right, v0, v1, link->bmax * s);
  }
  for (int axis = 0; axis < 3; ++axis) mid[axis] = (left[axis] + right[axis]) * 0.5f;
}

// The open list is a binary heap that moves its entries exactly as Detour's does, so that equal totals come out in the
// same order. An open node is seldom reached again more cheaply, and looking for it in the list then costs less, all in
// all, than keeping every node's place as the list moves.
void CorridorSearch::BubbleUp(uint32_t at, Entry entry) {
  while (at > 0) {
    const uint32_t parent = (at - 1) / 2;
    if (!(m_Heap[parent].Total > entry.Total)) break;
    m_Heap[at] = m_Heap[parent];
    at = parent;
  }
  m_Heap[at] = entry;
}

// Moves the smaller child up all the way down, then lets the entry rise from the bottom.
void CorridorSearch::TrickleDown(uint32_t at, Entry entry) {
  const auto size = static_cast<uint32_t>(m_Heap.size());
  for (uint32_t child = at * 2 + 1; child < size; child = at * 2 + 1) {
    if (child + 1 < size && m_Heap[child].Total > m_Heap[child + 1].Total) ++child;
    m_Heap[at] = m_Heap[child];
    at = child;
  }
  BubbleUp(at, entry);
}

inline void CorridorSearch::Push(uint32_t node) {
  m_Heap.emplace_back();
  BubbleUp(static_cast<uint32_t>(m_Heap.size() - 1), {m_Nodes[node].Total, node});
}

uint32_t CorridorSearch::Pop() {
  const uint32_t best = m_Heap.front().Node;
  const Entry last = m_Heap.back();
  m_Heap.pop_back();
  if (!m_Heap.empty()) TrickleDown(0, last);
  return best;
}

int CorridorSearch::PathTo(uint32_t node, std::span<dtPolyRef> corridor) const {
  int length = 0;
  for (uint32_t at = node; at != kNone; at = m_Nodes[at].Parent) ++length;
  // Too long a corridor keeps its beginning.
  uint32_t at = node;
  for (int skip = length - static_cast<int>(corridor.size()); skip > 0; --skip) at = m_Nodes[at].Parent;
  const int written = std::min(length, static_cast<int>(corridor.size()));
  for (int i = written - 1; i >= 0; --i, at = m_Nodes[at].Parent) corridor[static_cast<size_t>(i)] = m_Nodes[at].Ref;
  return written;
}

int CorridorSearch::Find(dtPolyRef start, dtPolyRef end, const float* startPos, const float* endPos,
                         const dtQueryFilter& filter, std::span<dtPolyRef> corridor) {
  if (corridor.empty() || !m_Mesh.isValidPolyRef(start) || !m_Mesh.isValidPolyRef(end)) return 0;
  if (start == end) {
    corridor[0] = start;
    return 1;
  }
  if (++m_Search == 0) {
    std::ranges::fill(m_Slots, Slot{});
    m_Search = 1;
  }
  m_Nodes.clear();
  m_Heap.clear();
  const unsigned short include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();

  const dtMeshTile* startTile = nullptr;
  const dtPoly* startPoly = nullptr;
  m_Mesh.getTileAndPolyByRefUnsafe(start, &startTile, &startPoly);
  const Tile& home = m_Tiles[(start >> m_PolygonBits) & m_TileMask];
  const uint32_t first = NodeOf(start, home.Slots[(start & m_PolygonMask) * kStates], startTile, startPoly);
  Node& origin = m_Nodes[first];
  dtVcopy(origin.Pos, startPos);
  origin.Total = dtVdist(startPos, endPos) * kHeuristicScale;
  origin.Open = true;
  Push(first);

  uint32_t closest = first;
  float closestDistance = origin.Total;
  while (!m_Heap.empty()) {
    // The pool never grows past the room it was given, so references to its nodes last.
    Node& from = m_Nodes[Pop()];
    from.Open = false;
    from.Closed = true;
    if (from.Ref == end) {
      closest = static_cast<uint32_t>(&from - m_Nodes.data());
      break;
    }
    const uint32_t best = static_cast<uint32_t>(&from - m_Nodes.data());
    const dtMeshTile* bestTile = from.Tile;
    const dtPoly* bestPoly = from.Poly;
    const dtPolyRef parentRef = from.Parent == kNone ? 0 : m_Nodes[from.Parent].Ref;

    for (unsigned int i = bestPoly->firstLink; i != DT_NULL_LINK; i = bestTile->links[i].next) {
      const dtLink& link = bestTile->links[i];
      const dtPolyRef nextRef = link.ref;
      // Never straight back where it came from.
      if (!nextRef || nextRef == parentRef) continue;
      // Links only lead to polygons of the mesh's tiles.
      const Tile& tile = m_Tiles[(nextRef >> m_PolygonBits) & m_TileMask];
      const uint32_t polygon = nextRef & m_PolygonMask;
      const dtPoly* nextPoly = &tile.Mesh->polys[polygon];
      if ((nextPoly->flags & include) == 0 || (nextPoly->flags & exclude) != 0) continue;

      const unsigned side = link.side != 0xff ? link.side >> 1 : 0;
      const uint32_t next = NodeOf(nextRef, tile.Slots[polygon * kStates + side], tile.Mesh, nextPoly);
      if (next == kNone) continue;
      Node& node = m_Nodes[next];
      // A node's place is fixed by the edge it is first reached over.
      if (!node.Open && !node.Closed) MidPoint(bestTile, bestPoly, i, node.Pos);

      const float step = Cost(filter, from.Pos, node.Pos, *bestPoly);
      float cost = 0, heuristic = 0;
      if (nextRef == end) {
        cost = from.Cost + step + Cost(filter, node.Pos, endPos, *nextPoly);
      } else {
        cost = from.Cost + step;
        heuristic = dtVdist(node.Pos, endPos) * kHeuristicScale;
      }
      const float total = cost + heuristic;
      if ((node.Open || node.Closed) && total >= node.Total) continue;

      node.Parent = best;
      node.Closed = false;
      node.Cost = cost;
      node.Total = total;
      if (node.Open) {
        const auto entry = std::ranges::find(m_Heap, next, &Entry::Node);
        BubbleUp(static_cast<uint32_t>(entry - m_Heap.begin()), {total, next});
      } else {
        node.Open = true;
        Push(next);
      }
      if (heuristic < closestDistance) {
        closestDistance = heuristic;
        closest = next;
      }
    }
  }
  return PathTo(closest, corridor);
}

}  // namespace velmora
