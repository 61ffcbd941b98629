/*
 * Tests how table text becomes typed rows and how the rows are found again. Text is split into
 * lines, a reader converts the cells in column order, and a table indexes the rows by id while
 * keeping file order. Bad cells are logged and leave a partial row, but repeated ids and repeated
 * table names throw. The lower tests cover lookups through TableMgr, whose warnings go to a log
 * shared by the process.
 */
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>

#include <climits>

#include "base/DateTime.h"
#include "data/LogManager.h"
#include "data/rows/PveRows.h"
#include "data/rows/SystemRows.h"
#include "data/support/TestTables.h"
#include "data/table/RowIndex.h"
#include "data/table/RowReader.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<int> Ids(const auto& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->Id);
  return ids;
}

TEST(TableText, SplitsAtEveryKindOfLineBreak) {
  // "\r\n" is one break, but "\n\r" is two and leaves an empty line between c and d.
  EXPECT_THAT(TableMgr::SplitToLines("a\r\n\r\nb\rc\n\rd"), ElementsAre("a", "", "b", "c", "", "d"));
  // A line is dropped when it is empty or starts with '#'. The space before "#b" makes that line
  // data.
  EXPECT_THAT(TableMgr::SplitToDataRows("#head\na\n\n #b\n"), ElementsAre("a", " #b"));
  // Lengths around 256, and one far past it, check that the search for a break neither stops short
  // nor misses "\r\n".
  for (const size_t length : {255, 256, 257, 1000}) {
    const std::string line(length, 'x');
    EXPECT_THAT(TableMgr::SplitToLines(line + "\r\n" + line), ElementsAre(line, line));
  }
}

TEST(TableText, ConvertsCellsStrictly) {
  // An empty cell is 0, yet a cell with just a space is refused below: spaces are allowed around a
  // number, not in place of one.
  EXPECT_EQ(TableMgr::ToInt32(""), 0);
  EXPECT_EQ(TableMgr::ToInt32(" +12 "), 12);
  EXPECT_EQ(TableMgr::ToSingle("-1.5e2"), -150);
  EXPECT_TRUE(TableMgr::ToBoolean(" TRUE"));
  for (const char* cell : {"", "0", "False"}) EXPECT_FALSE(TableMgr::ToBoolean(cell));
  for (const char* cell : {" ", "12.0", "2147483648", "x"}) EXPECT_THROW(TableMgr::ToInt32(cell), FormatError) << cell;
  for (const char* cell : {"nan", "inf", "1,5"}) EXPECT_THROW(TableMgr::ToSingle(cell), FormatError) << cell;
  // '0' is accepted as false, but '1' is not accepted as true.
  EXPECT_THROW(TableMgr::ToBoolean("1"), FormatError);
}

TEST(Row, FillsScalarsListsAndGroupsInColumnOrder) {
  LogCapture log;
  DREntity row;
  // The five groups take two cells each, from the sixth to the fifteenth, so the 10 ends the last
  // group and 11 and 12 go to DungeonPlot. Empty groups keep their place, text keeps its spaces,
  // and the extra cell at the end is ignored.
  row.ParseDataRow("7\t Hero \t2147483647\t-3\t\t1\t2\t\t\t\t\t\t\t9\t10\t11\t12\t13\t14\textra");
  EXPECT_EQ(row.CodeType, " Hero ");
  EXPECT_EQ(row.AvatarId, 2147483647);
  EXPECT_EQ(row.SubType, -3);
  ASSERT_EQ(row.behaviorGroupIds.size(), 5u);
  EXPECT_EQ(row.behaviorGroupIds[4].BehaviorGroupId, 10);
  EXPECT_THAT(row.DungeonPlot, ElementsAre(11, 12));
  EXPECT_EQ(row.DeadAudio, 14);
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST(Row, KeepsWhatCameBeforeABadOrMissingCell) {
  const struct {
    const char* text;
    const char* place;
    int sort;
    size_t groups;
  } cases[] = {{"4\t1\tabc\t0\t0\t5\t\t\t\t", "ID:4 列：2", 0, 0},
               {"4\t1\t2\t0\t0\t5", "ID:4 列：6", 5, 0},
               {"4\t1\t2\t0\t0\t5\t1\t1\t1", "ID:4 列：9", 5, 1},
               {"4\t1\t2\t0\t0\t4294967297", "ID:4 列：5", 0, 0},
               {"  #7", "ID:0 列：0", 0, 0}};
  for (const auto& [text, place, sort, groups] : cases) {
    LogCapture log;
    DataTableSet tables;
    const auto row = tables.CreateDataTable<DRItem>(text).MinIdDataRow();
    EXPECT_EQ(row->Sort, sort) << text;
    EXPECT_EQ(row->itemGroupIds.size(), groups) << text;
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(Format("表格 Item {0} 错误。", place))));
  }
}

TEST(RowReader, ConvertsANumberAsTheStrictConversionDoesWhereverItStands) {
  // A cell is read a byte at a time near the row's end and a word at a time elsewhere, so each is followed by nothing,
  // by an empty cell and by a long one. A byte above 0xF9 carries when the digits are sought, and ':' to '?' share the
  // digits' high half.
  const std::string_view cells[] = {"",      "0",   "7",          "00000012",   "1234567",    "12345678", "123456789",
                                    "-5",    "+5",  " 5",         "5 ",         "12a",        "4?",       "\xFF\x39",
                                    "9\xFA", "1.5", "2147483647", "2147483648", "99999999999"};
  // The strict conversion is the reference: where it throws, the reader has to fail as well.
  for (const std::string_view cell : cells) {
    std::optional<int> expected;
    try {
      expected = TableMgr::ToInt32(cell);
    } catch (const FormatError&) {
    }
    for (const std::string_view rest : {"", "\t", "\tEFF_ReplayShot_Brine"}) {
      // The leading 'x' cell moves the number away from the start of the row.
      const std::string row = Format("x\t{0}{1}", cell, rest);
      RowReader reader(row);
      std::string first, next = "?";
      int value = -1;
      try {
        reader.Read(first);
        reader.Read(value);
        reader.Read(next);
      } catch (const FormatError&) {
      }
      // A failed read must leave the value at -1 and stop before the next cell, so next keeps its
      // '?'. It also keeps it when the row ends with the number, as there is no third cell to
      // read.
      EXPECT_EQ(value, expected.value_or(-1)) << row;
      EXPECT_EQ(next, expected && !rest.empty() ? rest.substr(1) : "?") << row;
    }
  }
}

TEST(RowReader, EndsEveryTextAtItsTabAndListsOnlyWholeEntries) {
  // Lengths from 0 to 20 move the tab across all positions at which a reader taking several bytes
  // at once could meet it.
  for (size_t length = 0; length <= 20; ++length) {
    const std::string text(length, 'a');
    for (const std::string_view rest : {"", "\t3", "\t3\tEFF_ReplayShot_Brine"}) {
      const std::string row = text + std::string(rest);
      RowReader reader(row);
      std::string value;
      std::vector<int> list;
      try {
        reader.Read(value);
        // Two entries are asked for and no row has two good ones. The 3 read before the failure
        // must stay in the list.
        reader.ReadList(list, 2);
      } catch (const FormatError&) {
      }
      EXPECT_EQ(value, text) << row;
      EXPECT_EQ(list, rest.empty() ? std::vector<int>() : std::vector<int>{3}) << row;
    }
  }
}

TEST(DataTable, AnswersInFileOrder) {
  DataTableSet tables;
  // The byte order mark has to go first, or '#' would not start the line and the header would be
  // read as a row. The line of blanks is skipped, which leaves four rows.
  const auto& table = tables.CreateDataTable<DRNpctypes>("\xEF\xBB\xBF#Id\n5\t2\n \t \n-1\t1\n9\t2\n3\t1");
  const auto isSecondKind = [](const DRNpctypes& row) { return row.NpcType == 2; };
  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.MinIdDataRow()->Id, -1);
  EXPECT_EQ(table.MaxIdDataRow()->Id, 9);
  EXPECT_EQ(table.GetDataRow(isSecondKind)->Id, 5);
  EXPECT_THAT(Ids(table.GetDataRows(isSecondKind)), ElementsAre(5, 9));
  // Rows that compare equal keep their file order: -1 stands before 3, and 5 before 9.
  EXPECT_THAT(Ids(table.GetSortedDataRows([](auto& a, auto& b) { return a.NpcType < b.NpcType; })),
              ElementsAre(-1, 3, 5, 9));
  EXPECT_FALSE(table[4]);
  EXPECT_FALSE(tables.CreateDataTable<DRItem>("#Id").MaxIdDataRow());
}

// On Linux ru_maxrss is in kilobytes and is a high-water mark that does not fall, so a difference
// shows memory that was used even briefly.
long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(DataTable, KeepsEveryRowOfALargeTable) {
  // A table this large has the heap's room for its texts and lists made ahead, once its first rows have been read.
  std::string text;
  constexpr int kRows = 20'000;
  for (int id = 1; id <= kRows; ++id) {
    // The name is too long for the space inside a common std::string, so each row takes heap
    // memory for it as well as for its lists.
    text += Format("{0}\tEFF_Monster_Attack_{0}\t{1}\t-3\t\t1\t2\t\t\t\t\t\t\t9\t10\t11\t12\t13\t14\n", id, id % 7);
  }
  LogCapture log;
  DataTableSet tables;
  // Both baselines are taken after the text is built, so its memory does not count as the table's.
  const size_t heapBefore = mallinfo2().uordblks;
  const long peakBefore = PeakResidentKb();
  const auto& table = tables.CreateDataTable<DREntity>(text);
  ASSERT_EQ(table.Count(), kRows);
  // Where the heap is the C library's own (a sanitizer's allocator keeps none of its counts), the room made ahead is
  // about what the rows took, not more: the process's peak grows by little more than that.
  if (heapBefore > 0) {
    const size_t tookKb = (mallinfo2().uordblks - heapBefore) / 1024;
    // The limit is twice what the rows took plus 4 MB for noise, so a reservation several times
    // too large fails.
    EXPECT_LT(PeakResidentKb() - peakBefore, static_cast<long>(2 * tookKb + 4096))
        << "the rows took " << tookKb << " kB";
  }
  int id = 0;
  for (const DREntity& row : table) {
    ++id;
    ASSERT_EQ(row.Id, id);
    ASSERT_EQ(row.CodeType, Format("EFF_Monster_Attack_{0}", id));
    ASSERT_EQ(row.AvatarId, id % 7);
    ASSERT_EQ(row.behaviorGroupIds.size(), 5u);
    ASSERT_THAT(row.DungeonPlot, ElementsAre(11, 12));
  }
  EXPECT_THAT(log.Problems(), IsEmpty());
  // The text ends with a line break, so the added id forms a row of its own. It repeats the last
  // but one and must be found among 20,000.
  EXPECT_THAT([&] { DataTableSet().CreateDataTable<DREntity>(text + "19999"); },
              testing::ThrowsMessage<ClientCoreException>(HasSubstr("Already exist '19999'")));
}

TEST(RowIndex, FindsEveryIdItWasGivenAndRefusesRepeats) {
  // A run, ids that share their low bits, negative ones and the extremes, added without making room first.
  std::vector<int> ids;
  for (int id = -500; id < 1000; ++id) ids.push_back(id);
  // These ids are multiples of 1048576, so their low 20 bits are all zero and an index that used
  // just those bits would put them in one place.
  for (int step = 1; step <= 1000; ++step) ids.push_back(step << 20);
  ids.insert(ids.end(), {INT_MIN, INT_MAX});

  RowIndex index;
  // Looking into an index that has stored nothing must work too.
  EXPECT_FALSE(index.Find(0));
  for (size_t position = 0; position < ids.size(); ++position) ASSERT_TRUE(index.Add(ids[position], position));
  // A refused Add must not overwrite: it offers position 0, and the loop below still expects the
  // first positions.
  for (const int id : {-1, 0, 999, 3 << 20, INT_MAX}) EXPECT_FALSE(index.Add(id, 0)) << id;
  EXPECT_EQ(index.Size(), ids.size());
  for (size_t position = 0; position < ids.size(); ++position) EXPECT_EQ(index.Find(ids[position]), position);
  // The misses lie close to stored ids: either side of the run, between two multiples, past the
  // last one, and next to INT_MIN.
  for (const int id : {-501, 1000, 3 << 19, 1001 << 20, INT_MIN + 1}) EXPECT_FALSE(index.Find(id)) << id;
}

TEST(DataTableSet, RefusesDuplicatesAndTellsTablesApartByName) {
  DataTableSet tables;
  EXPECT_THAT(
      [&] { tables.CreateDataTable<DRScenecards>("1\n1"); },
      testing::ThrowsMessage<ClientCoreException>("Already exist '1' in data table 'VelmoraCommon.DRScenecards'."));
  // A table that fails while loading is not kept, so the same type can be created again below.
  EXPECT_EQ(tables.Count(), 0);

  tables.CreateDataTable<DRScenecards>("1");
  // A name makes a separate table of the same row type. Destroying the unnamed one below must
  // leave this one and its row alone.
  tables.CreateDataTable<DRScenecards>("2", "Event");
  EXPECT_THAT(
      [&] { tables.CreateDataTable<DRScenecards>("3", "Event"); },
      testing::ThrowsMessage<ClientCoreException>("Already exist data table 'VelmoraCommon.DRScenecards.Event'."));
  EXPECT_TRUE(tables.DestroyDataTable<DRScenecards>());
  EXPECT_FALSE(tables.DestroyDataTable<DRScenecards>());
  EXPECT_FALSE(tables.HasDataTable<DRScenecards>());
  EXPECT_TRUE(tables.GetDataTable<DRScenecards>("Event")->HasDataRow(2));
}

TEST(TableMgr, WarnsOfWhatIsMissing) {
  LogCapture log;
  TestTables tables;
  tables.Remove<DRMusic>();
  // FindDataRow is the silent lookup: the log below holds one warning for id 8, and it comes from
  // GetDataRow.
  EXPECT_FALSE(TableMgr::FindDataRow<DRItem>(8));
  EXPECT_FALSE(TableMgr::GetDataRow<DRItem>(8));
  // A missing table gives an empty range, so callers can loop over it without a check.
  EXPECT_TRUE(TableMgr::Rows<DRMusic>().empty());
  EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("VelmoraCommon.DRItem Table do not have dataRow with id 8"),
                                          HasSubstr("Can not find dataTable in Type VelmoraCommon.DRMusic")));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A loop over ids that no table holds warns of each, and the log takes the first twenty of that one pattern in a minute
// and counts the rest, however the ids differ: the other lines of the log stay.
TEST(TableMgr, AStormOfMissesIsLimitedAsOnePattern) {
  LogCapture log;
  TestTables tables;
  // The clock is frozen so that all 5000 misses fall into the same minute, however slowly the test
  // runs.
  Clock::Freeze(DateTime(2026, 1, 5));
  for (int id = 1; id <= 5000; ++id) TableMgr::GetDataRow<DRItem>(1'000'000 + id);
  EXPECT_EQ(log.Problems().size(), 20u);
  Clock::Advance(TimeSpan::FromSeconds(61));
  // The count of dropped lines comes out with the next miss after the minute has passed: 5000 - 20
  // is 4980.
  TableMgr::GetDataRow<DRItem>(7'000'000);
  EXPECT_THAT(log.Problems(), testing::Contains(HasSubstr("[and 4980 more like it in 61 s]")));
}

TEST(LogManager, TakesOneFactoryOnly) {
  // One object is both factory and logger, so whatever is written through it ends up in last.
  struct Recorder : ILogFactory, ILog {
    ILog& GetLogger(std::string_view) override { return *this; }
    // The message is a view, so it is copied to be read after the call.
    void Write(InternalLogLevel, LogPattern, std::string_view message) override { last = message; }
    std::string last;
  };
  EXPECT_EQ(&LogManager::GetLogger("TableMgr"), &TableMgr::Log());

  const auto recorder = MakeRef<Recorder>();
  LogManager::Registry(recorder);
  // Registering the same factory again is accepted; a different one throws.
  LogManager::Registry(recorder);
  EXPECT_THROW(LogManager::Registry(MakeRef<Recorder>()), ClientCoreException);
  // The logger was already fetched before the registration, yet its message must reach the new
  // factory.
  TableMgr::Log().WarnFormat("{0}!", 1);
  EXPECT_EQ(recorder->last, "1!");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
