/*
 * Flattens the columns of a row class into one numbered list of cells and finds cells and lists by
 * name. The constructor lays the cells out in column order, notes the range of each list, and
 * links loot references last, when every cell has its final index.
 */
#include "data/source/RowLayout.h"

#include "base/Format.h"

namespace velmora {

// The cells point to the columns of `type`, which must outlive the layout.
RowLayout::RowLayout(const DataRowType& type) {
  for (const Column& column : type.Columns) {
    if (column.Count == 0) {
      m_Cells.push_back({std::string(column.Name), &column});
      continue;
    }
    // A list of plain values has no fields but still needs one cell for each entry.
    const size_t fields = std::max<size_t>(column.Fields.size(), 1);
    m_Lists.emplace_back(column.Name, Range{m_Cells.size(), static_cast<size_t>(column.Count), fields});
    for (int i = 0; i < column.Count; ++i) {
      const std::string entry = Format("{0}[{1}]", column.Name, i);
      if (column.Fields.empty()) m_Cells.push_back({entry, &column});
      for (const Column& field : column.Fields) m_Cells.push_back({Format("{0}.{1}", entry, field.Name), &field});
    }
  }
  LinkLootTypes();
}

void RowLayout::LinkLootTypes() {
  for (Cell& cell : m_Cells) {
    if (cell.Schema->Refers != Reference::Loot) continue;
    const size_t dot = cell.Name.find('.');
    const std::string group = dot == std::string::npos ? "" : cell.Name.substr(0, dot + 1);
    // The type is looked up within the same list entry, by the prefix up to the dot, such as
    // "soldier[0].". A target that does not exist makes value() throw.
    cell.LootTypeCell = Find(group + std::string(cell.Schema->Target)).value().First;
    m_Cells[cell.LootTypeCell].IsLootType = true;
  }
}

std::optional<RowLayout::Range> RowLayout::Find(std::string_view name) const {
  for (size_t i = 0; i < m_Cells.size(); ++i) {
    if (m_Cells[i].Name == name) return Range{.First = i};
  }
  for (const auto& [listName, range] : m_Lists) {
    if (listName == name) return range;
  }
  return std::nullopt;
}

}  // namespace velmora
