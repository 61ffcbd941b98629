/*
 * Finds row classes by a linear search, by exact full name or by table name in any case, and gives
 * null when none matches.
 */
#include "data/table/DataRowType.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace velmora {

Ptr<const DataRowType> DataRowType::Find(std::string_view fullName) {
  for (const DataRowType* type : All()) {
    if (type->FullName == fullName) return type;
  }
  return nullptr;
}

Ptr<const DataRowType> DataRowType::FindByTableName(std::string_view tableName) {
  for (const DataRowType* type : All()) {
    if (EqualsIgnoreCase(type->TableName, tableName)) return type;
  }
  return nullptr;
}

// With the full name "A.B", the name "x" gives "A.B.x" and an empty name "A.B".
std::string DataRowType::TableFullName(std::string_view name) const {
  return name.empty() ? std::string(FullName) : Format("{0}.{1}", FullName, name);
}

}  // namespace velmora
