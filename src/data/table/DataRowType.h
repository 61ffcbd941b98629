#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace velmora {

class DataTableBase;

enum class CellType { Int, Float, Bool, String, Text, Group };

// What a cell names. An empty cell, or an id of 0 or less, names nothing.
enum class Reference {
  None,
  Row,      // a row of the table Target
  Loot,     // goods whose LootGoodsType stands in the column Target
  Text,     // a localization key
  Picture,  // a picture in the folder Target
  Class,    // a class in the registry Target
};

// One member of a row class, as its schema describes it.
struct Column {
  std::string_view Name;
  CellType Type = CellType::Int;
  int Count = 0;  // Of a list's entries; 0 for a single value.
  std::span<const Column> Fields = {};
  std::string_view Default = {};  // For a cell that the source file leaves out.
  Reference Refers = Reference::None;
  std::string_view Target = {};
  char Separator = 0;  // Between the references of a cell that holds several.
};

// A row class at run time.
struct DataRowType {
  // Every row class, sorted by table name.
  static std::span<const DataRowType* const> All();
  static Ptr<const DataRowType> Find(std::string_view fullName);
  // In any letter case, since asset and file names are in lower case.
  static Ptr<const DataRowType> FindByTableName(std::string_view tableName);

  // The key of this class's table of the given name; most tables have no name.
  std::string TableFullName(std::string_view name) const;

  size_t Index;  // In All().
  std::string_view TableName;
  std::string_view FullName;
  bool Preloaded;
  std::span<const Column> Columns;
  std::unique_ptr<DataTableBase> (*NewTable)(std::string name);
};

template <class T>
concept IDataRow = requires(T row, std::string_view text) {
  row.Id;
  row.ParseDataRow(text);
  T::RowType();
};

}  // namespace velmora
