/*
 * Walks the rows of all source tables and reports each name in a referring cell that leads
 * nowhere. Rows and loot are looked up in the same set of tables, so the tables must all be filled
 * before the check starts; texts, pictures and classes are put to the caller's functions. The
 * checker turns a cell into names, a name into a description of what is missing, and a description
 * into a problem, where an empty description means that nothing is wrong.
 */
#include "data/source/TableReferences.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"

namespace velmora {
namespace {

// The table that holds goods of a type; empty where no single table does.
std::string_view TableOfGoods(int type) {
  using enum LootGoodsType;
  static constexpr std::pair<LootGoodsType, std::string_view> kTables[] = {{Entity, "Entity"},
                                                                           {LootFix, "Lootfix"},
                                                                           {LootWeight, "Lootweight"},
                                                                           {Condition, "Condition"},
                                                                           {Behavior, "Behavior"},
                                                                           {Trait, "Trait"},
                                                                           {Money, "Slgcurrency"},
                                                                           {Atrribute, "Mazeattributes"},
                                                                           {BehaviorGroup, "Behaviorgroup"},
                                                                           {PriceId, "Price"},
                                                                           {Profession, "Profession"},
                                                                           {Slgprop, "Slgprop"},
                                                                           {Slghero, "Mainhero"},
                                                                           {Part, "Partsown"},
                                                                           {DynamicRandom, "Dynamicrandomgroup"}};
  // The type comes from a cell as a plain number, so it may match no entry. The empty name
  // returned then makes DescribeMissingRow skip the check.
  for (const auto& [goods, table] : kTables) {
    if (EnumValue(goods) == type) return table;
  }
  return {};
}

// Keeps references to both arguments, which must outlive it, and gathers problems over all calls
// of CheckRow.
class ReferenceChecker {
 public:
  ReferenceChecker(const TableSources& sources, const ReferenceTargets& targets)
      : m_Sources(sources), m_Targets(targets) {}

  // The layout must be that of the row's own table, since cells and their schemas are paired by
  // index alone.
  void CheckRow(const SourceTable::Row& row, const RowLayout& layout) {
    for (size_t i = 0; i < row.Cells.size(); ++i) {
      const RowLayout::Cell& cell = layout.Cells()[i];
      if (cell.Schema->Refers == Reference::None) continue;
      // Each name is judged by itself. With '|' as separator and only row 3 in the target, "3|0|9"
      // gives one problem, for 9: 3 exists and 0 names nothing.
      for (const std::string_view name : SplitViews(row.Cells[i], cell.Schema->Separator)) {
        if (name.empty()) continue;
        const std::string missing = DescribeMissing(name, cell, row);
        if (!missing.empty()) Problems.push_back({row.Origin, Format("{0}: there is no {1}.", cell.Name, missing)});
      }
    }
  }

  std::vector<TableProblem> Problems;

 private:
  // Empty when what the cell names exists.
  std::string DescribeMissing(std::string_view name, const RowLayout::Cell& cell, const SourceTable::Row& row) const {
    const std::string_view target = cell.Schema->Target;
    switch (cell.Schema->Refers) {
      case Reference::Row: return DescribeMissingRow(target, name);
      case Reference::Loot:
        // The same row says what kind of goods the id means, so one id can be looked up in
        // different tables: beside the type Money it is sought in Slgcurrency, beside Trait in
        // Trait. The conversion relies on the row holding valid cells only.
        return DescribeMissingRow(TableOfGoods(TableMgr::ToInt32(row.Cells[cell.LootTypeCell])), name);
      case Reference::Text: return !m_Targets.HasText || m_Targets.HasText(name) ? "" : Format("text '{0}'", name);
      case Reference::Picture:
        return !m_Targets.HasPicture || m_Targets.HasPicture(target, name) ? ""
                                                                           : Format("picture {0}/{1}", target, name);
      case Reference::Class:
        return !m_Targets.HasClass || m_Targets.HasClass(target, name) ? "" : Format("{0} class '{1}'", target, name);
      case Reference::None: break;
    }
    return "";
  }

  std::string DescribeMissingRow(std::string_view tableName, std::string_view idText) const {
    const auto id = TryParse<int>(idText);
    // The empty table name has to be caught here, before the lookup below dereferences what it
    // finds. An id that does not parse goes on and is reported as a missing row, as no row can
    // have it.
    if (tableName.empty() || (id && *id <= 0)) return "";
    // The name must belong to a row class, as the result of FindByTableName is dereferenced
    // untested.
    const bool exists = id && m_Sources.Table(*DataRowType::FindByTableName(tableName)).HasRow(*id);
    return exists ? "" : Format("row {0} in {1}", idText, tableName);
  }

  const TableSources& m_Sources;
  const ReferenceTargets& m_Targets;
};

}  // namespace

std::vector<TableProblem> FindDanglingReferences(const TableSources& sources, const ReferenceTargets& targets) {
  ReferenceChecker checker(sources, targets);
  for (const SourceTable& table : sources.Tables()) {
    for (const SourceTable::Row& row : table.Rows()) checker.CheckRow(row, table.Layout());
  }
  // A member is not moved implicitly on return; without the move the whole list would be copied.
  return std::move(checker.Problems);
}

}  // namespace velmora
