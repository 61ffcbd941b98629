#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table/DataTable.h"

namespace velmora {

class DataTableSet;
class ILog;

// A row id: a number, or the enumerator that stands for it.
struct RowId {
  RowId(int id) : Value(id) {}
  template <class E>
  requires std::is_enum_v<E> RowId(E id) : Value(static_cast<int>(id)) {}

  int Value;
};

// How every layer reads the game's tables. The row class DRFoo is in "data/rows/DRFoo.h".
class TableMgr {
 public:
  // Warns and gives nothing when the table or the row is missing.
  template <IDataRow T>
  static Ptr<const T> GetDataRow(RowId id) {
    const auto table = GetDataTable<T>();
    if (!table) return nullptr;
    const auto row = table->GetDataRow(id.Value);
    if (!row) WarnMissingRow(T::RowType(), id.Value);
    return row;
  }

  // The same where a missing row is no surprise, such as the level after the last.
  template <IDataRow T>
  static Ptr<const T> FindDataRow(RowId id) {
    const auto table = GetDataTable<T>();
    return table ? table->GetDataRow(id.Value) : nullptr;
  }

  // Warns and gives nothing when the table is missing.
  template <IDataRow T>
  static Ptr<const IDataTable<T>> GetDataTable() {
    return static_cast<const IDataTable<T>*>(GetDataTable(T::RowType()).Get());
  }
  static Ptr<const DataTableBase> GetDataTable(const DataRowType& type);

  // All rows in file order; none, with the warning, when the table is missing.
  template <IDataRow T>
  static std::span<const T> Rows() {
    const auto table = GetDataTable<T>();
    return table ? table->GetAllDataRows() : std::span<const T>();
  }

  // Installs the tables that the lookups read. Their owner installs nothing before it goes.
  static void SetDataTableManager(Ptr<const DataTableSet> tables);
  static Ptr<const DataTableSet> GetDataTableManager();

  // The text format. The pieces point into the text.
  static std::optional<std::string_view> ReadLine(std::string_view text, size_t& position);
  static std::vector<std::string_view> SplitToLines(std::string_view text);
  // The lines that are not empty and do not start with '#'.
  static std::vector<std::string_view> SplitToDataRows(std::string_view text);
  static std::vector<std::string_view> SplitDataRow(std::string_view dataRowText);

  // An empty cell is 0 or false; a bad one throws FormatError.
  static int32_t ToInt32(std::string_view cell);
  static int64_t ToInt64(std::string_view cell);
  static float ToSingle(std::string_view cell);
  static double ToDouble(std::string_view cell);
  // "0" is false, but "1" is not true: it is bad.
  static bool ToBoolean(std::string_view cell);
  static std::string ToString(std::string_view cell) { return std::string(cell); }

  static ILog& Log();

 private:
  static void WarnMissingRow(const DataRowType& type, int id);
};

}  // namespace velmora
