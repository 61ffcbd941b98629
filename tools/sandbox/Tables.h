// The client's own tables. A feature includes the rows that it needs beyond these.
#pragma once

#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/AdmiralRows.h"
#include "data/rows/HeroRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ResearchRows.h"
#include "data/rows/TroopRows.h"
#include "sandbox/Refusal.h"

namespace velmora::sandbox {

template <class T>
std::span<const T> Rows() {
  return TableMgr::Rows<T>();
}

template <class T>
Ptr<const T> FindRow(RowId id) {
  return TableMgr::FindDataRow<T>(id);
}

// Refuses the request when the row is missing.
template <class T>
const T& Row(RowId id) {
  if (const auto row = FindRow<T>(id)) return *row;
  throw Refusal(Format("{0} has no row {1}.", T::RowType().TableName, id.Value), ErrorCode::ErrNoTable);
}

// 0 for an empty table.
template <class T>
int HighestId() {
  int highest = 0;
  for (const T& row : Rows<T>()) highest = std::max(highest, row.Id);
  return highest;
}

}  // namespace velmora::sandbox
