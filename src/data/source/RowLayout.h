#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table/DataRowType.h"

namespace velmora {

// A row class's members laid out as the cells of a packed row.
class RowLayout {
 public:
  struct Cell {
    std::string Name;  // "Sort", "Params[3]" or "soldier[0].SoldierNum"
    const Column* Schema = nullptr;
    size_t LootTypeCell = 0;  // For a loot reference.
    bool IsLootType = false;
  };

  // The cells that one column of a source file fills: a single one, or a whole list.
  struct Range {
    size_t First = 0;
    size_t Entries = 0;  // 0 for a single cell.
    size_t Fields = 1;   // In each entry.
  };

  explicit RowLayout(const DataRowType& type);

  const std::vector<Cell>& Cells() const { return m_Cells; }
  // By the name of a cell or of a list.
  std::optional<Range> Find(std::string_view name) const;

 private:
  void LinkLootTypes();

  std::vector<Cell> m_Cells;
  std::vector<std::pair<std::string_view, Range>> m_Lists;
};

}  // namespace velmora
