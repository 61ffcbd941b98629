#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "data/table/DataRowType.h"
#include "data/table/RowIndex.h"

namespace velmora {

// The part of a table that does not depend on its row class: its name and the index of its ids.
class DataTableBase {
 public:
  virtual ~DataTableBase() = default;

  const std::string& Name() const { return m_Name; }
  const DataRowType& Type() const { return m_Type; }
  int Count() const { return static_cast<int>(m_Positions.Size()); }
  bool HasDataRow(int id) const { return m_Positions.Find(id).has_value(); }

  // Fills a new table, before anything points at its rows. A bad cell is logged and its row kept; an id that is
  // already there throws.
  void AddDataRows(std::span<const std::string_view> dataRowTexts);

 protected:
  DataTableBase(const DataRowType& type, std::string name) : m_Type(type), m_Name(std::move(name)) {}

  virtual void Reserve(size_t rowCount) = 0;
  // Appends a row and returns its id.
  virtual int AddDataRow(std::string_view dataRowText) = 0;

  // Has the kernel map in the pages of room that is about to be filled, in one call instead of at a fault for each.
  static void MapInAtOnce(void* room, size_t size);

  std::optional<size_t> PositionOf(int id) const { return m_Positions.Find(id); }
  int MinId() const { return m_MinId; }
  int MaxId() const { return m_MaxId; }

 private:
  const DataRowType& m_Type;
  std::string m_Name;
  RowIndex m_Positions;
  int m_MinId = 0;
  int m_MaxId = 0;
};

// A loaded table. Whatever walks it goes in file order, and its rows never move or change.
template <IDataRow T>
class IDataTable : public DataTableBase {
 public:
  using Row = Ptr<const T>;

  const T* begin() const { return m_Rows.data(); }
  const T* end() const { return m_Rows.data() + m_Rows.size(); }
  std::span<const T> GetAllDataRows() const { return m_Rows; }

  Row GetDataRow(int id) const {
    const auto position = PositionOf(id);
    return position ? &m_Rows[*position] : nullptr;
  }
  Row operator[](int id) const { return GetDataRow(id); }
  Row MinIdDataRow() const { return GetDataRow(MinId()); }
  Row MaxIdDataRow() const { return GetDataRow(MaxId()); }

  using DataTableBase::HasDataRow;
  bool HasDataRow(std::predicate<const T&> auto condition) const { return std::any_of(begin(), end(), condition); }

  Row GetDataRow(std::predicate<const T&> auto condition) const {
    const T* row = std::find_if(begin(), end(), condition);
    return row != end() ? row : nullptr;
  }

  std::vector<Row> GetDataRows(std::predicate<const T&> auto condition) const {
    std::vector<Row> rows;
    for (const T& row : m_Rows) {
      if (condition(row)) rows.push_back(&row);
    }
    return rows;
  }

  // Rows that `less` cannot tell apart stay in file order.
  std::vector<Row> GetDataRows(std::predicate<const T&> auto condition,
                               std::predicate<const T&, const T&> auto less) const {
    std::vector<Row> rows = GetDataRows(condition);
    std::stable_sort(rows.begin(), rows.end(), [&](Row left, Row right) { return less(*left, *right); });
    return rows;
  }
  std::vector<Row> GetSortedDataRows(std::predicate<const T&, const T&> auto less) const {
    return GetDataRows([](const T&) { return true; }, less);
  }

 protected:
  explicit IDataTable(std::string name) : DataTableBase(T::RowType(), std::move(name)) {}

  std::vector<T> m_Rows;
};

}  // namespace velmora
