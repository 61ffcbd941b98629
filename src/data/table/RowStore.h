#pragma once

#include "data/table/DataTable.h"

namespace velmora {

// The writing side of a table. Only the generated row sources include it, so readers never compile it.
template <IDataRow T>
class RowStore final : public IDataTable<T> {
 public:
  explicit RowStore(std::string name) : IDataTable<T>(std::move(name)) {}

 private:
  void Reserve(size_t rowCount) override {
    this->m_Rows.reserve(rowCount);
    this->MapInAtOnce(this->m_Rows.data() + this->m_Rows.size(),
                      (this->m_Rows.capacity() - this->m_Rows.size()) * sizeof(T));
  }

  int AddDataRow(std::string_view dataRowText) override {
    T& row = this->m_Rows.emplace_back();
    row.ParseDataRow(dataRowText);
    return row.Id;
  }
};

template <IDataRow T>
std::unique_ptr<DataTableBase> NewDataTable(std::string name) {
  return std::unique_ptr<DataTableBase>(new RowStore<T>(std::move(name)));
}

}  // namespace velmora
