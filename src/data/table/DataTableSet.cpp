/*
 * Creates, finds and destroys loaded tables. One list owns them in order of creation, and a second
 * one, indexed by row class, points at the unnamed ones without owning them, so whatever adds or
 * removes a table must keep both in step.
 */
#include "data/table/DataTableSet.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/TableMgr.h"

namespace velmora {

DataTableSet::DataTableSet() : m_Unnamed(DataRowType::All().size()) {}

std::vector<Ptr<const DataTableBase>> DataTableSet::GetAllDataTables() const {
  std::vector<Ptr<const DataTableBase>> tables;
  for (const auto& table : m_DataTables) tables.push_back(table.get());
  return tables;
}

const DataTableBase& DataTableSet::CreateDataTable(const DataRowType& type, std::string_view name,
                                                   std::string_view text) {
  if (HasDataTable(type, name)) {
    throw ClientCoreException(Format("Already exist data table '{0}'.", type.TableFullName(name)));
  }
  std::vector<std::string_view> rows = TableMgr::SplitToDataRows(WithoutByteOrderMark(text));
  std::erase_if(rows, [](std::string_view row) { return Trim(row).empty(); });

  std::unique_ptr<DataTableBase> table = type.NewTable(std::string(name));
  // Filled before either list knows the table, so an exception over a duplicate id frees it and
  // leaves the set unchanged.
  table->AddDataRows(rows);
  if (name.empty()) m_Unnamed[type.Index] = table.get();
  return *m_DataTables.emplace_back(std::move(table));
}

Ptr<const DataTableBase> DataTableSet::GetDataTable(const DataRowType& type, std::string_view name) const {
  if (name.empty()) return m_Unnamed[type.Index];
  for (const auto& table : m_DataTables) {
    if (&table->Type() == &type && table->Name() == name) return table.get();
  }
  return nullptr;
}

bool DataTableSet::DestroyDataTable(const DataRowType& type, std::string_view name) {
  // Must precede the clearing of the slot, from which an unnamed table is looked up. If there is
  // no such table this is null, which matches no owned table, and the result is false.
  const DataTableBase* doomed = GetDataTable(type, name).Get();
  if (name.empty()) m_Unnamed[type.Index] = nullptr;
  return std::erase_if(m_DataTables, [&](const auto& table) { return table.get() == doomed; }) > 0;
}

void DataTableSet::DestroyAllDataTables() {
  std::ranges::fill(m_Unnamed, nullptr);
  m_DataTables.clear();
}

}  // namespace velmora
