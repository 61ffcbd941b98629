#include "dungeon/rules/LayerPositionLogic.h"
#include "dungeon/run/SinglePve.h"
#include "dungeon/support/Arena.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

class BoardAndScoreTest : public Arena {};

// Of two that want one place and have the same priority, the one planned first gets it.
TEST_F(BoardAndScoreTest, TiesForACellOrACarrierGoToTheFirstPlanned) {
  constexpr int kGuardId = 1020003;
  Begin();
  for (const bool dummyFirst : {true, false}) {
    const EntitySetupParam dummy(*run, kDummyId, EntityPosition{1, 2}, 5);
    const EntitySetupParam guard(*run, kGuardId, EntityPosition{1, 2}, 5);
    const EntitySetupParam firstDrop(*run, 1090101), secondDrop(*run, 1070361);
    const auto layer =
        LayerPositionLogic::Place(*run, dummyFirst ? std::vector{dummy, guard} : std::vector{guard, dummy},
                                  dummyFirst ? std::vector{firstDrop, secondDrop} : std::vector{secondDrop, firstDrop});
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer[0].setup.tableId, dummyFirst ? kDummyId : kGuardId);
    EXPECT_EQ(layer[0].dropItems, std::vector{dummyFirst ? 1090101 : 1070361}) << "A monster carries one item.";
  }
}

// A planned cell holds anywhere on the layer, its last cell too, while the rest go where there is room.
TEST_F(BoardAndScoreTest, AnEntityPlannedForACellGetsItToTheLastOfTheLayer) {
  Begin();
  for (const EntityPosition planned : {EntityPosition{1, 0}, EntityPosition{5, 3}}) {
    const EntitySetupParam fixed(*run, kDummyId, planned), loose(*run, kDummyId);
    const auto layer = LayerPositionLogic::Place(*run, {loose, fixed}, {});
    ASSERT_EQ(layer.size(), 2u);
    const auto placed = std::ranges::find(layer, fixed.serialId, [](const auto& each) { return each.setup.serialId; });
    ASSERT_NE(placed, layer.end());
    EXPECT_EQ(placed->setup.entityPosition->GetIndex(), planned.GetIndex());
  }
}

// A daily dungeon's prop drops at its full rate on the day's first entry, and at less on later entries.
TEST_F(BoardAndScoreTest, ADailyDropKeepsItsFullRateOnTheDaysFirstEntry) {
  constexpr int kPropId = 1082001, kDailyDropTraitId = 300317;
  Begin();
  Data().instanceZoneId = kDailyDungeonId;
  const auto drops = [&](int entry) {
    Data().EnterPveCountPreDay = entry;
    int dropped = 0;
    for (int i = 0; i < 30; ++i) dropped += EntityHelper::IsCanGenerateDropItem(*run, kPropId, 100, kDailyDropTraitId);
    return dropped;
  };
  EXPECT_EQ(drops(1), 30);
  const int second = drops(2);
  EXPECT_GT(second, 0);
  EXPECT_LT(second, 30);
  EXPECT_EQ(drops(5), 0) << "By the fifth entry of the day nothing is left of it.";
}

// Every kind of measure that a settlement row names is divided by its step, even a step of 0.
TEST_F(BoardAndScoreTest, ExperienceCountsWholeStepsOfEachMeasure) {
  Begin({}, {{"Settlement", "#Id\tSettlement\tType\tBaseValues\tExpValues\tPlayerExp\n8\t\t1\t0\t0\t3"}});
  SinglePve& dungeon = *Data().singlePve;
  dungeon.RowMax = 23;
  dungeon.MonsterBossCount = 2;
  dungeon.AttackMax = 100;
  dungeon.IntelligenceMax = 59;
  // 23 / 5 × 2.5, 2 / 1 × 15, 100 / 20 × 1 and 59 / 20 × 1; the row of step 0 adds nothing.
  EXPECT_EQ(dungeon.GetExValue(), 10 + 30 + 5 + 2);
}

// The hero's best attack and intelligence of the run are worth experience: the sample tables pay 1 for every whole
// 20 of each. A fall does not take the best back, and a monster's numbers do not count.
TEST_F(BoardAndScoreTest, ExperiencePaysForTheHerosBestAttackAndIntelligence) {
  Begin({.attack = 130, .intelligence = 65});
  const SinglePve& dungeon = *Data().singlePve;
  ASSERT_LT(dungeon.RowMax, 5) << "Fewer than 5 rows sailed and no boss sunk add nothing.";
  EXPECT_EQ(dungeon.GetExValue(), 130 / 20 + 65 / 20);

  // Each strike on the dummy notes everyone's numbers.
  const auto dummy = Spawn(kDummyId);
  Hero().SetAttribute(AttributeDefine::Attack, 40);
  Click(*dummy);
  EXPECT_EQ(dungeon.GetExValue(), 130 / 20 + 65 / 20) << "The best stays when the attack falls.";

  Hero().SetAttribute(AttributeDefine::Attack, 250);
  Hero().SetAttribute(AttributeDefine::Intelligence, 99);
  Click(*dummy);
  EXPECT_EQ(dungeon.GetExValue(), 250 / 20 + 99 / 20);

  Begin({.attack = 5});
  Click(*Spawn(kDummyId));
  EXPECT_EQ(Data().singlePve->AttackMax, 5) << "The dummy's 10 attack is not the hero's.";
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
