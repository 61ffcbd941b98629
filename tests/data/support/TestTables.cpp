/*
 * Fills a set of tables, either without rows or from the sample sources, and makes it the one that
 * TableMgr reads until the destructor withdraws it.
 */
#include "data/support/TestTables.h"

#include "data/source/TableSources.h"
#include "support/Paths.h"

namespace velmora {

TestTables::TestTables(Content content) {
  if (content == Sample) {
    SampleSources().CreateTables(m_Tables);
  } else {
    for (const DataRowType* type : DataRowType::All()) m_Tables.CreateDataTable(*type, "", "");
  }
  TableMgr::SetDataTableManager(&m_Tables);
}

TestTables::~TestTables() {
  // Another set may have been installed since, and that one has to stay.
  if (TableMgr::GetDataTableManager().Get() == &m_Tables) TableMgr::SetDataTableManager(nullptr);
}

void TestTables::Set(const DataRowType& type, std::string_view source) {
  SourceTable table(type);
  std::vector<TableProblem> problems;
  // Parsed before the old table is destroyed, so a bad cell throws while that table is still
  // whole.
  table.Append(source, type.TableName, problems);
  if (!problems.empty()) throw FormatError(problems[0].Origin + ": " + problems[0].Message);
  m_Tables.DestroyDataTable(type);
  m_Tables.CreateDataTable(type, "", table.PackedText());
}

const TableSources& TestTables::SampleSources() {
  static const TableSources sources = TableSources::FromFolder(SourceDir() / "content/tables");
  return sources;
}

}  // namespace velmora
