// The rules about the rows of content/tables that the schemas cannot state.
#include <gmock/gmock.h>

#include "base/Parse.h"
#include "data/ErrorCode.h"
#include "data/LootUtil.h"
#include "data/PlayerAttributes.h"
#include "data/TableConst.h"
#include "data/rows/ActivityRows.h"
#include "data/rows/AdmiralRows.h"
#include "data/rows/BuildingRows.h"
#include "data/rows/GuideRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/PartRows.h"
#include "data/rows/ResearchRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/TaskRows.h"
#include "data/rows/TradeRows.h"
#include "data/rows/TroopRows.h"
#include "data/rows/UnionRows.h"
#include "data/support/TestTables.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Loads the sample tables afresh for each test and collects what is logged meanwhile. A test may
// therefore call a lookup just for its warning and drop the result.
class SampleWorld : public testing::Test {
 protected:
  // So a missing row fails whichever test looks for it.
  void TearDown() override { EXPECT_THAT(m_Log.Problems(), testing::IsEmpty()); }

  // Declared before the tables, so it is already capturing while they load and outlives them.
  LogCapture m_Log;
  TestTables m_Tables{TestTables::Sample};
};

template <class... Tables>
void ExpectGaplessFrom(int first) {
  // The counter is local to the check, so each table starts again at the first id. The row count
  // is tested as well because an empty table would pass the loop.
  const auto check = [first](const auto& table) {
    int id = first;
    for (const auto& row : table) EXPECT_EQ(row.Id, id++) << table.Type().TableName;
    EXPECT_GT(table.Count(), 0) << table.Type().TableName;
  };
  (check(*TableMgr::GetDataTable<Tables>()), ...);
}

TEST_F(SampleWorld, LoadsWithItsRowsInTheOrderThatReadersExpect) {
  EXPECT_EQ(m_Tables.Tables().Count(), 207);
  ExpectGaplessFrom<DRPartsattributelibrary, DRStatisticsattributes, DRCheckversion>(0);
  ExpectGaplessFrom<DRMainlord, DRCitybasics, DRNpccity, DRPartsmaterialbuild, DRResearchgroup, DRChaptertask,
                    DRUnionflagcolour, DRUnionflagicon>(1);
  // The code's attribute counts must match the tables, so adding an attribute means changing both.
  EXPECT_EQ(std::ssize(TableMgr::Rows<DRPartsattributelibrary>()), kPlayerAttrCount);
  EXPECT_EQ(std::ssize(TableMgr::Rows<DRStatisticsattributes>()), kStatisticsAttrCount);
  // Scores must not rise from one row to the next; equal neighbours are accepted.
  EXPECT_TRUE(
      std::ranges::is_sorted(TableMgr::Rows<DRTradeofkingreward>(), std::greater(), &DRTradeofkingreward::Score));
  EXPECT_TRUE(std::ranges::is_sorted(TableMgr::Rows<DRGuidegroup>(), {}, &DRGuidegroup::Id));
  // A soldier of type 2 and level 3, for example, must have the id 203.
  for (const auto& row : TableMgr::Rows<DRSoldier>()) EXPECT_EQ(row.Id, row.Type * 100 + row.TypeLevel);
}

TEST_F(SampleWorld, EveryResearchIsInItsGroupAfterItsPrerequisites) {
  int listed = 0;
  for (const auto& group : TableMgr::Rows<DRResearchgroup>()) {
    for (const std::string& id : Split(group.ResearchContent, ',')) {
      const auto research = TableMgr::GetDataRow<DRResearchtree>(Parse<int>(id));
      // The group is the id without its last two digits: research 203 belongs to group 2.
      // Prerequisites need lower ids, which also rules out circular ones.
      EXPECT_EQ(research->Id / 100, group.Id);
      EXPECT_THAT(research->PreResearch, testing::Each(testing::Lt(research->Id)));
      ++listed;
    }
  }
  // With each research listed once, one that no group lists leaves this count short.
  EXPECT_EQ(listed, std::ssize(TableMgr::Rows<DRResearchtree>()));
}

TEST_F(SampleWorld, HasEveryConstantAndMessageThatTheCodeNames) {
  using enum TableConst;
  // Id and name are compared together, so a constant that was renumbered or renamed on one side is
  // found.
  for (const TableConst id : EnumValues<TableConst>())
    EXPECT_EQ(TableMgr::GetDataRow<DRConstant>(id)->Name, EnumName(id));
  for (const ErrorCode code : EnumValues<ErrorCode>()) {
    // Success is the one code that needs no message.
    if (code != ErrorCode::ErrSuccess) TableMgr::GetDataRow<DRMessage>(code);
  }
  // The conversion constants are walked by number, so whatever is inserted between the first and
  // the last must be a positive rate too.
  for (int id = EnumValue(ResourceConversionFish); id <= EnumValue(ResourceConversionExp); ++id) {
    EXPECT_GT(GetFloatConst(static_cast<TableConst>(id)), 0) << id;
  }
  EXPECT_GT(GetIntConst(UnionHelpCoins), 0);
  // These constants hold item ids, and each item needs both its own row and a price.
  for (const TableConst id :
       {MoveCityItem, RenameItem, ResetTalent, UnionFlagItem, DefenseReimburseItem, UnionRenameItem, DrawTicketItem}) {
    TableMgr::GetDataRow<DRSlgprop>(GetIntConst(id));
    TableMgr::GetDataRow<DRSlgitemprice>(GetIntConst(id));
  }
  TableMgr::GetDataRow<DRMaintask>(GetIntConst(PirateStartTask));
  TableMgr::GetDataRow<DRMaintask>(GetIntConst(PirateEndTask));
  TableMgr::GetDataRow<DRLootfix>(GetIntConst(FirstChargeLoot));
}

TEST_F(SampleWorld, EveryLootRowCanBeRolled) {
  LootUtil loot(1);
  // The goods are dropped; the test is that no roll throws or logs a problem.
  for (const auto& row : TableMgr::Rows<DRLootfix>()) loot.GetLootGoodList(LootGoodsType::LootFix, row.Id);
  for (const auto& row : TableMgr::Rows<DRLootweight>()) loot.GetLootGoodList(LootGoodsType::LootWeight, row.Id);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
