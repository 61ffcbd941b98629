#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/table/DataTable.h"

namespace velmora {

// Owns loaded tables. A row class normally has one table, without a name; further ones are told apart by their names.
class DataTableSet {
 public:
  DataTableSet();

  int Count() const { return static_cast<int>(m_DataTables.size()); }
  // In the order of their creation.
  std::vector<Ptr<const DataTableBase>> GetAllDataTables() const;

  // Throws, and creates nothing, when the table exists or two rows have the same id.
  const DataTableBase& CreateDataTable(const DataRowType& type, std::string_view name, std::string_view text);
  Ptr<const DataTableBase> GetDataTable(const DataRowType& type, std::string_view name = {}) const;
  bool HasDataTable(const DataRowType& type, std::string_view name = {}) const {
    return static_cast<bool>(GetDataTable(type, name));
  }
  // Whoever holds one of its rows must let go first.
  bool DestroyDataTable(const DataRowType& type, std::string_view name = {});
  void DestroyAllDataTables();

  template <IDataRow T>
  const IDataTable<T>& CreateDataTable(std::string_view text, std::string_view name = {}) {
    return static_cast<const IDataTable<T>&>(CreateDataTable(T::RowType(), name, text));
  }
  template <IDataRow T>
  Ptr<const IDataTable<T>> GetDataTable(std::string_view name = {}) const {
    return static_cast<const IDataTable<T>*>(GetDataTable(T::RowType(), name).Get());
  }
  template <IDataRow T>
  bool HasDataTable(std::string_view name = {}) const {
    return HasDataTable(T::RowType(), name);
  }
  template <IDataRow T>
  bool DestroyDataTable(std::string_view name = {}) {
    return DestroyDataTable(T::RowType(), name);
  }

 private:
  std::vector<std::unique_ptr<DataTableBase>> m_DataTables;
  std::vector<const DataTableBase*> m_Unnamed;  // By DataRowType::Index: every row lookup starts here.
};

}  // namespace velmora
