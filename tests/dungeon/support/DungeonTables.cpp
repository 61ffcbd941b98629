/*
 * Builds the dungeon tables for tests and makes them the ones that TableMgr reads. The source
 * files are read once per process, and each instance creates its own tables from them. The
 * destructor leaves TableMgr without tables, so instances must not overlap and the run must not
 * outlive its own.
 */
#include "dungeon/support/DungeonTables.h"

#include "base/Files.h"
#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/source/TableSources.h"
#include "support/Paths.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

void Append(TableSources& sources, const std::string& table, const std::string& text) {
  sources.Append(*DataRowType::FindByTableName(table), text, table);
}

TableSources ReadSources() {
  TableSources sources;
  for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content/tables/pve")) {
    if (file.path().extension() == ".txt") Append(sources, file.path().stem(), ReadFile(file.path()).value());
  }
  // Each gift row names its own id as the skill: captain 2 with 3 stars gives 200303 twice. The
  // row for kNoGift leaves the skill empty.
  std::string stars = Format("#Id\tPVESkill\n{0}\n", kNoGift);
  for (int captain = 0; captain < kCaptainCount; ++captain) {
    for (int star = 1; star <= 6; ++star) stars += Format("{0}\t{0}\n", GiftOf(captain, star));
  }
  Append(sources, "Startemplate", stars);
  return sources;
}

}  // namespace VELMORA_UNITY_ID

DungeonTables::DungeonTables(const ExtraRows& extraRows) {
  static const TableSources kSources = ReadSources();
  if (extraRows.empty()) {
    kSources.CreateTables(m_Tables);
  } else {
    // The extra rows go into a copy, or they would show up in every later instance.
    TableSources sources = kSources;
    for (const auto& [table, text] : extraRows) Append(sources, table, text);
    sources.CreateTables(m_Tables);
  }
  TableMgr::SetDataTableManager(&m_Tables);
}

DungeonTables::~DungeonTables() { TableMgr::SetDataTableManager(nullptr); }

}  // namespace velmora::pve
