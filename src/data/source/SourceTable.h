#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/source/RowLayout.h"

namespace velmora {

struct TableProblem {
  std::string Origin;  // "file:line"
  std::string Message;
};

// One table as people write it: gathered from several files, each of which names only the columns that it needs.
// docs/tables.md describes the notation.
class SourceTable {
 public:
  struct Row {
    std::vector<std::string> Cells;  // One for each cell of the layout, all of them valid.
    std::string Origin;
  };

  explicit SourceTable(const DataRowType& type) : m_Type(&type), m_Layout(type) {}

  // Appends the rows of one file. A row with a problem is reported and left out.
  void Append(std::string_view text, std::string_view fileName, std::vector<TableProblem>& problems);

  const DataRowType& Type() const { return *m_Type; }
  const RowLayout& Layout() const { return m_Layout; }
  const std::vector<Row>& Rows() const { return m_Rows; }
  bool HasRow(int id) const { return m_Positions.contains(id); }

  // The text that the client loads: a header line, then every cell of every row.
  std::string PackedText() const;

 private:
  void AddRow(Row row);

  const DataRowType* m_Type;
  RowLayout m_Layout;
  std::vector<Row> m_Rows;
  std::unordered_map<int, size_t> m_Positions;
};

}  // namespace velmora
