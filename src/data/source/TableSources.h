#pragma once

#include <filesystem>
#include <vector>

#include "data/source/SourceTable.h"

namespace velmora {

class DataTableSet;

// The source files of all tables, for the packer, the sandbox and the tests. The client loads only packed text.
class TableSources {
 public:
  // Every table is there from the start, without rows.
  TableSources();

  // Reads <table>.txt, and after it each <feature>/<table>.txt in the order of their paths.
  static TableSources FromFolder(const std::filesystem::path& folder);
  void Append(const DataRowType& type, std::string_view text, std::string_view fileName);

  const std::vector<SourceTable>& Tables() const { return m_Tables; }
  const SourceTable& Table(const DataRowType& type) const { return m_Tables[type.Index]; }
  // Bad files, headers and cells. TableReferences.h finds the dangling references.
  const std::vector<TableProblem>& Problems() const { return m_Problems; }

  // Creates the tables that the client preloads. Throws, listing the problems, if there are any.
  void CreateTables(DataTableSet& tables) const;
  void ThrowOnProblems() const;

 private:
  void AppendFile(const std::filesystem::path& path);

  std::vector<SourceTable> m_Tables;
  std::vector<TableProblem> m_Problems;
};

}  // namespace velmora
