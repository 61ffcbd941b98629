/*
 * Keeps a manor's cells in a list and their NeighborFlag bits in step with it: AddCell and
 * RemoveCell both go through UpdateNeighbors. Lookups by position scan the list, and CanArrive
 * builds its breadth-first search on them.
 */
#include "core/world/model/McManor.h"

#include "base/Containers.h"
#include "base/Log.h"

namespace velmora {

const ManorCell ManorCell::None{{-1, -1}, 0};

ManorCell McManor::GetCell(int index) const {
  if (IsValidIndex(m_Cells, index)) return m_Cells[index];
  Log::Error("Invalid Manor index {0}, Count is {1}", index, m_Cells.size());
  return ManorCell::None;
}

int McManor::GetCell(Vector2Int cell) const {
  const auto found = std::ranges::find(m_Cells, cell, &ManorCell::Pos);
  return found == m_Cells.end() ? -1 : static_cast<int>(found - m_Cells.begin());
}

int McManor::GetNeighbor(ENeighborType type, Vector2Int cell) const {
  return GetCell(cell + MathUtil::NeighborOffset.at(EnumValue(type)));
}

void McManor::AddCell(Vector2Int cell) {
  // The flags are worked out before the cell is appended, so UpdateNeighbors has finished with its
  // pointers into the list when push_back may move it.
  if (!Contains(cell)) m_Cells.push_back({cell, UpdateNeighbors(cell, true)});
}

bool McManor::RemoveCell(Vector2Int cell) {
  const int index = GetCell(cell);
  if (index < 0) return false;
  // Indices of later cells drop by one here, so an index held from before is stale.
  m_Cells.erase(m_Cells.begin() + index);
  UpdateNeighbors(cell, false);
  return true;
}

bool McManor::CanArrive(Vector2Int src, Vector2Int dst) const {
  // Kept between calls, so that a search allocates nothing once they have grown.
  m_TempIndexes.assign(1, -1);
  m_TempSet.assign(1, -1);
  for (size_t next = 0; next < m_TempIndexes.size(); ++next) {
    const int at = m_TempIndexes[next];
    const Vector2Int position = at < 0 ? src : m_Cells[at].Pos;
    for (int side = 0; side < EnumValue(ENeighborType::Num4); ++side) {
      const Vector2Int neighbor = position + MathUtil::NeighborOffset[side];
      // The goal is tested before membership, so it may lie outside the manor. Adjacent cells
      // connect even in an empty manor, but a cell reaches itself only through a neighbouring
      // manor cell.
      if (neighbor == dst) return true;
      const int index = GetCell(neighbor);
      if (index >= 0 && !velmora::Contains(m_TempSet, index)) {
        m_TempIndexes.push_back(index);
        m_TempSet.push_back(index);
      }
    }
  }
  return false;
}

int McManor::UpdateNeighbors(Vector2Int cell, bool joined) {
  int flags = 0;
  for (int side = 0; side < EnumValue(ENeighborType::Num8); ++side) {
    const auto neighbor = ElementAt(m_Cells, GetNeighbor(ENeighborType{side}, cell));
    if (!neighbor) continue;
    // The neighbour sees this cell from the other side: it gets the opposite bit, while this
    // cell's own flags get bit `side`.
    const int towardCell = 1 << EnumValue(MathUtil::Opposite(ENeighborType{side}));
    neighbor->NeighborFlag = joined ? neighbor->NeighborFlag | towardCell : neighbor->NeighborFlag & ~towardCell;
    flags |= 1 << side;
  }
  return flags;
}

}  // namespace velmora
