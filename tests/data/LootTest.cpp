/*
 * Checks loot rolling and filtering against small tab-separated tables built inside each test. The
 * tables are never passed to LootUtil, so each test keeps its TestTables object in scope while it
 * makes its calls. Expected results read as id, goods type number, count.
 */
#include <gmock/gmock.h>

#include "data/LootUtil.h"
#include "data/rows/DREntity.h"
#include "data/rows/LootRows.h"
#include "data/support/TestTables.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum LootGoodsType;
using Results = std::vector<LootResult>;

// The expected rolls come from a separate implementation of the rules. A draw too many or too few, for an empty entry
// or a fixed count, changes everything after it.
TEST(Loot, AKnownSeedGivesKnownResults) {
  TestTables tables;
  tables.Set<DRLootfix>(
      "#Id\tlootfix\n1\t10000,Money,4,5,5|5000,Slgprop,7,1,10|10000,LootWeight,2|10000,Money,1,100,200");
  tables.Set<DRLootweight>("#Id\tlootweight\n2\tSlgprop,20,1,1,0|Slgprop,21,1,3,30|Slgprop,22,10,20,70");

  // All five rolls share this generator, so their order matters: each expected list depends on the
  // draws made before it.
  LootUtil loot(2024);
  EXPECT_EQ(loot.GetLootGoodList(LootFix, 1), (Results{{4, 8, 5}, {21, 13, 1}, {1, 8, 185}}));
  // Neither plain goods nor an unknown row draw anything.
  EXPECT_EQ(loot.GetLootGoodList(Entity, 500), (Results{{500, 1, 1}}));
  EXPECT_EQ(loot.GetLootGoodList(LootWeight, 99), Results());
  // The 5000 entry lands only in this roll, giving four results instead of three.
  EXPECT_EQ(loot.GetLootGoodList(LootFix, 1), (Results{{4, 8, 5}, {7, 13, 7}, {21, 13, 1}, {1, 8, 119}}));
  EXPECT_EQ(loot.GetLootGoodList(LootFix, 1), (Results{{4, 8, 5}, {22, 13, 14}, {1, 8, 163}}));
}

TEST(Loot, ACycleEndsWithOneError) {
  LogCapture log;
  TestTables tables;
  // Row 1 leads back to itself three times, once through the weight table. Exactly one error is
  // expected, so the first one must end the whole walk, not just its branch.
  tables.Set<DRLootfix>("#Id\tlootfix\n1\t10000,LootWeight,2|10000,LootFix,1|10000,LootFix,1");
  tables.Set<DRLootweight>("#Id\tlootweight\n2\tLootFix,1,0,0,1");
  EXPECT_EQ(LootUtil().GetLootGoodList(LootFix, 1), Results());
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("nested too deeply")));
}

TEST(Loot, BadRowsYieldNothingOrThrow) {
  TestTables tables;
  // Row 1 has no weight to pick from; row 2 has a minimum of 9 above its maximum of 3.
  tables.Set<DRLootweight>("#Id\tlootweight\n1\tMoney,1,1,1,0\n2\tMoney,1,9,3,1");
  EXPECT_EQ(LootUtil().GetLootGoodList(LootWeight, 1), Results());
  EXPECT_ANY_THROW(LootUtil().GetLootGoodList(LootWeight, 2));
}

TEST(Loot, FiltersByTypeAndByKindOfEntity) {
  TestTables tables;
  tables.Set<DREntity>("#Id\tSubType\n10\t3\n11\t4");
  // Id 12 has no entity row, so it passes the plain type filter but not the one for SubType 3.
  const Results all{{10, 1, 1}, {11, 1, 1}, {12, 1, 1}, {5, 7, 1}, {4, 8, 1}};
  EXPECT_EQ(LootUtil::GetFilterLootList(all, Entity).size(), 3u);
  EXPECT_EQ(LootUtil::GetFilterLootList(all, Entity, {3}), Results{all[0]});
  EXPECT_EQ(LootUtil::GetFilterLootList(all, Trait, {3}), Results{all[3]});
  EXPECT_EQ(LootUtil::GetFilterLootList(all, Money), Results{all[4]});
  EXPECT_EQ(LootUtil::GetFilterLootList(all, Money, {3}), Results());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
