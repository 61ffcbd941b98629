#pragma once

#include <string_view>

#include "data/TableMgr.h"
#include "data/table/DataTableSet.h"

namespace velmora {

class TableSources;

// Tables for a test that has no engine. TableMgr reads them for as long as the object lives.
//
//   TestTables tables;                        // every table, without rows
//   TestTables tables(TestTables::Sample);    // the rows of content/tables
//   tables.Set<DRItem>("#Id\tSort\n1\t5");    // in the notation of the source files
class TestTables {
 public:
  enum Content { Empty, Sample };

  explicit TestTables(Content content = Empty);
  TestTables(const TestTables&) = delete;
  TestTables& operator=(const TestTables&) = delete;
  ~TestTables();

  // Replaces a table, so rows taken from it earlier are gone. Throws on a bad cell.
  template <IDataRow T>
  void Set(std::string_view source) {
    Set(T::RowType(), source);
  }
  void Set(const DataRowType& type, std::string_view source);

  // As if the table had failed to load.
  template <IDataRow T>
  void Remove() {
    m_Tables.DestroyDataTable<T>();
  }

  // For packed text, which may have bad cells.
  DataTableSet& Tables() { return m_Tables; }

  // Read once in each process.
  static const TableSources& SampleSources();

 private:
  DataTableSet m_Tables;
};

}  // namespace velmora
