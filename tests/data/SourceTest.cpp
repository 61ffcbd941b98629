/*
 * Tests how table text is gathered, checked and packed before the game reads it. Sources are
 * appended as text or read from a folder, and problems are collected with file and line instead of
 * stopping the work. The packed text has the full set of columns in a fixed order, and the
 * reference check then runs over the joined tables.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "data/rows/DRBehavior.h"
#include "data/rows/DRGuidegroup.h"
#include "data/rows/DRGuidestep.h"
#include "data/rows/DRKingcityrank.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRUidefination.h"
#include "data/rows/LootRows.h"
#include "data/source/TableReferences.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::EndsWith;

// Joins origin and message, so that one expected string checks both the place and the text of a
// problem.
std::vector<std::string> Lines(const std::vector<TableProblem>& problems) {
  std::vector<std::string> lines;
  for (const TableProblem& problem : problems) lines.push_back(problem.Origin + " " + problem.Message);
  return lines;
}

TEST(TableSources, PacksEveryCellOfShortRows) {
  TableSources sources;
  // The first row has no header and fills columns in order. Under the next header, 'RankType=1'
  // supplies a value and takes no cell, so Jester lands in RankName; row 3 has a new header and
  // loses that value. In '17,100 | ,5' the second entry's empty first field becomes -1, as do
  // those of absent entries.
  sources.Append(DRKingcityrank::RowType(),
                 "1\t2\n"
                 "#Id\teffect\tRankType=1\tRankName\n2\t17,100 | ,5\tJester\n"
                 "#Id\teffect[2].RankEffectValue\n3\t9",
                 "ranks");
  EXPECT_THAT(sources.Table(DRKingcityrank::RowType()).PackedText(), EndsWith("RankEffectValue\n"
                                                                              "1\t2\t\t\t-1\t\t-1\t\t-1\t\n"
                                                                              "2\t1\t\tJester\t17\t100\t-1\t5\t-1\t\n"
                                                                              "3\t\t\t\t-1\t\t-1\t\t-1\t9\n"));
}

TEST(TableSources, NamesTheLineOfEachProblem) {
  TableSources sources;
  // Lines count from 1 with the header included. Reading goes on after a bad line, but the row
  // under the unknown column 'Nope' adds no problem of its own.
  sources.Append(DRUidefination::RowType(), "#Id\tAllowMultiInstance\n1\t1\n2\n2\n3\t0\tx\n\ttrue\n#Id\tNope\n4\tx",
                 "f");
  sources.Append(DRKingcityrank::RowType(), "#Id\teffect\n1\t1,2,3\n2\t1|2|3|4", "g");
  EXPECT_THAT(
      Lines(sources.Problems()),
      ElementsAre("f:2 AllowMultiInstance cannot be '1'.", "f:4 The id 2 is taken by f:3.",
                  "f:5 The row has 3 cells for 2 columns.", "f:6 The row has no id.", "f:7 There is no column 'Nope'.",
                  "g:2 '1,2,3' has more than 2 fields.", "g:3 '1|2|3|4' has more than 3 entries."));
}

TEST(TableSources, JoinsAFolderWithTheMainFileFirst) {
  const TemporaryFolder folder;
  // The ids show the reading order: the main file, then a, then b. The folder with the leading
  // underscore is skipped, or its id 1 would be reported as taken. An empty file with an unknown
  // name is still reported.
  const std::pair<const char*, const char*> files[] = {{"b/lordhead.txt", "3"},
                                                       {"a/lordhead.txt", "2"},
                                                       {"lordhead.txt", "1"},
                                                       {"_old/lordhead.txt", "1"},
                                                       {"typo.txt", ""}};
  for (const auto& [name, text] : files) ASSERT_TRUE(WriteFileAtomically(folder.Path() / name, text));

  const TableSources sources = TableSources::FromFolder(folder.Path());
  EXPECT_THAT(sources.Table(DRLordhead::RowType()).PackedText(), EndsWith("\n1\t\t\t\n2\t\t\t\n3\t\t\t\n"));
  EXPECT_THAT(Lines(sources.Problems()), ElementsAre(EndsWith("typo.txt No table has this file's name.")));
}

TEST(TableReferences, FindsEachKindOfDanglingReference) {
  TableSources sources;
  sources.Append(DRBehavior::RowType(), "1\tKnown\n2\tLost", "behavior");
  sources.Append(DRGuidestep::RowType(), "1", "step");
  // Steps holds two ids, and just the missing 2 is reported. The -1 in UseItem counts as no
  // reference.
  sources.Append(DRGuidegroup::RowType(), "#Id\tSteps\tUseItem\n1\t1;2\t-1", "group");
  // Of the three entries, the one pointing at row 2 of Lootfix dangles, since that table has just
  // row 1. Its index in the message counts from zero.
  sources.Append(DRLootfix::RowType(), "#Id\tlootfix\n1\t1,Behavior,2|1,LootFix,2|1,Other,2", "loot");
  sources.Append(DRLordhead::RowType(), "1\tKnown\tKnown\n2\tLost\tLost", "head");

  const auto isKnown = [](std::string_view, std::string_view name) { return name == "Known"; };
  const ReferenceTargets targets{[](std::string_view key) { return key == "Known"; }, isKnown, isKnown};
  EXPECT_THAT(
      Lines(FindDanglingReferences(sources, targets)),
      ElementsAre("behavior:2 CodeType: there is no behavior class 'Lost'.",
                  "group:2 Steps: there is no row 2 in Guidestep.",
                  "loot:2 lootfix[1].Id: there is no row 2 in Lootfix.",
                  "head:2 Picture: there is no picture SlgLordHead/Lost.", "head:2 Name: there is no text 'Lost'."));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
