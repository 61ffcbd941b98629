#pragma once

#include <vector>

#include "core/framework/ModelEntity.h"
#include "core/world/grid/MathUtil.h"

namespace velmora {

struct ManorCell {
  static const ManorCell None;

  Vector2Int Pos;
  // Bit n is set when the neighbour of ENeighborType n belongs to the same manor.
  int NeighborFlag = 0;
};

// The cells of one owner, in the order in which they were reported.
class McManor : public ModelComponent {
 public:
  int GetCellCount() const { return static_cast<int>(m_Cells.size()); }
  const std::vector<ManorCell>& GetCells() const { return m_Cells; }
  ManorCell GetCell(int index) const;
  // These two give an index, or -1.
  int GetCell(Vector2Int cell) const;
  int GetNeighbor(ENeighborType type, Vector2Int cell) const;
  bool Contains(Vector2Int cell) const { return GetCell(cell) >= 0; }

  void AddCell(Vector2Int cell);
  bool RemoveCell(Vector2Int cell);
  void ClearCells() { m_Cells.clear(); }

  // Whether a chain of the manor's cells, edge to edge, leads from one cell to the other. Neither need belong to it.
  bool CanArrive(Vector2Int src, Vector2Int dst) const;

  int64_t OwnerId = 0;
  int64_t LeagueId = 0;

 protected:
  void OnClear() override { *this = {}; }

 private:
  // Tells the neighbours of a cell that it has joined or left, and returns its own flags.
  int UpdateNeighbors(Vector2Int cell, bool joined);

  std::vector<ManorCell> m_Cells;
  // The search of CanArrive: the indices still to visit, and those already met. -1 stands for the cell it starts from.
  mutable std::vector<int> m_TempIndexes;
  mutable std::vector<int> m_TempSet;
};

}  // namespace velmora
