/*
 * Drives the hero's bag and the panels that cards open through the inputs a player would send, on
 * runs that the Arena fixture starts. A test begins a run, gives items and spawns cards, clicks a
 * card to open its panel and answers with an input that names items by serial id. The outcome of
 * an input is checked after Settle. Refused answers are tried beside accepted ones, often as
 * passes of one loop, with numbers that sit right at the boundary.
 */
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/support/Arena.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

using enum AttributeDefine;
using testing::ElementsAre;

constexpr int kSprayRuneId = 1080201, kKelpRuneId = 1080202;
constexpr int kCutlassId = 1070361, kRuneBladeId = 1070201;

class BagsAndPanelsTest : public Arena {
 protected:
  // The bag opens over a waiting panel, and drops its batch.
  Pve& AnswerFromTheBag() {
    Data().ClearBehaviorGroups();
    return Answer();
  }

  // A run whose hero holds the staff and the two pieces that it asks for beside it.
  Ref<ItemBase> BeginWithTheStaff() {
    Begin();
    Give(1070207);
    Give(1070411);
    return Give(kHoradricStaffId);
  }
};

TEST_F(BagsAndPanelsTest, ARefusedUnequipKeepsTheItemAndItsSuit) {
  Begin({.hp = 100});
  const auto turban = Give(1070211);
  Give(1070212);
  // The hero brings 100, the second piece 70, and the two worn together 60 as a suit.
  ASSERT_EQ(Final(HPMax), 100 + 70 + 60);
  ASSERT_EQ(Final(HP), Final(HPMax));

  // The turban has no HP of its own, but the suit's 60 would go with it.
  Hero().SetAttribute(HP, 60);
  // Without the suit, 60 - 60 would leave the hero no HP, so the item stays on and a tip says so.
  run->Inputs().SendUnequipItemEventToPve(turban->serialId);
  Settle();
  EXPECT_THAT(tips, ElementsAre("UIPvePopupTips1"));
  EXPECT_TRUE(Hero().IsItemEquiped(*turban));
  EXPECT_EQ(Final(HPMax), 230);

  // One HP more is enough: 61 - 60 leaves 1. The maximum falls from 230 to 170, as the second
  // piece keeps its 70.
  Hero().SetAttribute(HP, 61);
  run->Inputs().SendUnequipItemEventToPve(turban->serialId);
  Settle();
  EXPECT_EQ(Final(HPMax), 170);
  EXPECT_EQ(Final(HP), 1);
}

TEST_F(BagsAndPanelsTest, TheHeroCanTakeAnItemOffStraightIntoTheBag) {
  Begin();
  const auto cutlass = Give(kCutlassId);
  // The hero's own 50 and the cutlass's 4. Back at 50 below, the bonus has left together with the
  // item.
  ASSERT_EQ(Final(Attack), 54);
  EXPECT_EQ(Hero().UnequipItemFromEquipmentBagBySerialId(cutlass->serialId), cutlass);
  EXPECT_FALSE(Hero().IsItemEquiped(*cutlass));
  EXPECT_EQ(InBag(kCutlassId), 1);
  EXPECT_EQ(Final(Attack), 50);
  EXPECT_FALSE(Hero().UnequipItemFromEquipmentBagBySerialId(cutlass->serialId)) << "It is no longer worn.";
}

TEST_F(BagsAndPanelsTest, OnlyCountsThatTheBagHoldsCanBeDecomposed) {
  Begin();
  // Of the three cutlasses this stack keeps 2, as many as there are scrolls, so a count of 3 is
  // one too many for both stacks.
  const auto spare = Give(kCutlassId, 3);
  const auto scrolls = Give(1090101, 2);
  // Nothing, a negative count and one more than the stack holds. A single coin from any of the six
  // inputs would show in the check after the loop.
  for (const int count : {0, -5, 3}) {
    run->Inputs().SendDecomposeItemEventToPve(spare->serialId, count);
    run->Inputs().SendDecomposeSkillEventToPve(scrolls->serialId, count);
  }
  Settle();
  EXPECT_EQ(spare->count, 2);
  EXPECT_EQ(scrolls->count, 2);
  EXPECT_EQ(Final(AncientCoins), 0);

  run->Inputs().SendDecomposeItemEventToPve(spare->serialId, 2);
  Settle();
  EXPECT_EQ(Final(AncientCoins), 20);
}

TEST_F(BagsAndPanelsTest, ASubmissionFromTheBagIsRewardedOnce) {
  constexpr int kQueenId = 1060009, kBullId = 1080010, kAxeId = 1070003;
  Begin();
  // With a cutlass given first, the axe ends up in the bag, where InBag counts it.
  Give(kCutlassId);
  const auto bulls = Give(kBullId, 2);
  const auto queen = Spawn(kQueenId);
  // An empty submission takes no bull, gives no axe and leaves the queen on the board for the
  // second pass. One bull then earns one axe, and she is gone.
  for (const int count : {0, 1}) {
    Click(*queen);
    run->FireEvent(TalkPanelFinishClientEvent());
    Settle();
    AnswerFromTheBag().Inputs().SendSubmitItemFinishEventToPve(true, bulls->serialId, count);
    Settle();
    EXPECT_EQ(InBag(kBullId), 2 - count);
    EXPECT_EQ(InBag(kAxeId), count);
  }
  EXPECT_FALSE(run->GetEntity(queen->serialId));
}

// The inventor wants nine feathers, in any number of lots, and gives the white cattle once he has them all.
TEST_F(BagsAndPanelsTest, TheInventorGivesTheCattleForTheNinthFeather) {
  constexpr int kInventorId = 1060002, kFeatherId = 1080004, kCattleId = 1080010;
  Begin();
  const auto feathers = Give(kFeatherId, 9);
  const auto inventor = Spawn(kInventorId);
  // The same inventor is clicked twice and has to remember the first lot: 8 feathers are one
  // short, and 8 + 1 makes nine.
  for (const auto& [lot, cattle] : {std::pair{8, 0}, std::pair{1, 1}}) {
    Click(*inventor);
    run->FireEvent(TalkPanelFinishClientEvent());
    Settle();
    AnswerFromTheBag().Inputs().SendSubmitItemFinishEventToPve(true, feathers->serialId, lot);
    Settle();
    EXPECT_EQ(InBag(kCattleId), cattle) << lot;
  }
}

TEST_F(BagsAndPanelsTest, ComposingNeedsEveryIngredientInTheBag) {
  Begin();
  const int runes = Give(kSprayRuneId, 2)->serialId;
  // Three slots that all name one stack, so the stack itself has to hold 3. Checking each slot
  // alone would let 2 runes pass.
  const std::map<int, int> three = {{0, runes}, {1, runes}, {2, runes}};
  Click(*Spawn(1140113));
  Answer().Inputs().SendComposeItemFinishClientEvent(true, three);
  Settle();
  EXPECT_EQ(InBag(kSprayRuneId), 2);
  EXPECT_EQ(InBag(kKelpRuneId), 0);

  Give(kSprayRuneId);
  // The refused answer left the panel waiting, so there is no second click. The new rune has to
  // join the old stack, because the map still names that serial id.
  Answer().Inputs().SendComposeItemFinishClientEvent(true, three);
  Settle();
  EXPECT_EQ(InBag(kSprayRuneId), 0);
  EXPECT_EQ(InBag(kKelpRuneId), 1);
}

TEST_F(BagsAndPanelsTest, RunesThatFormAWordGiveItsBonusInsteadOfTheirOwn) {
  Begin();
  Give(kCutlassId);
  const auto blade = EntityHelper::GetChangingAttributeItem(Hero(), Give(kRuneBladeId)).As<EquipmentBase>();
  Click(*Spawn(1140112));
  // The hero has been given no spray rune yet, so this asks for one that he does not hold. It must
  // not disturb the two inlays that follow.
  AnswerFromTheBag().Inputs().SendInlayRunewordToItemClientEvent(kSprayRuneId, 12345, true, blade->serialId);
  for (int socket = 0; const int runeId : {kKelpRuneId, kSprayRuneId}) {
    const auto rune = Give(runeId);
    // The input carries no socket number, so the rune is written into its socket on the blade
    // before the input is sent.
    blade->inlayItems[socket++] = runeId;
    Answer().Inputs().SendInlayRunewordToItemClientEvent(runeId, rune->serialId, true, blade->serialId);
    Settle();
    EXPECT_EQ(InBag(runeId), 0);
  }
  run->Inputs().SendCloseOpenInlayUIBehavior();
  run->Inputs().SendEquipItemEventToPve(blade->serialId);
  Settle();
  // The cutlass's 4 is missing from the sum because the blade took its place. 50 and 800 are the
  // hero's own numbers.
  EXPECT_EQ(Final(Attack), 50 + 8 + 8);
  EXPECT_EQ(Final(HPMax), 800 + 40);
}

TEST_F(BagsAndPanelsTest, OnlyAnOfferedPlaceCanBeSearched) {
  // Row 9 exists and holds a real scroll, so place 9 can fail only because the flotsam does not
  // offer it.
  Begin({}, {{"Lootweight", "#Id\tlootweight\n9\tEntity,1090101,1,1,1"}});
  const auto flotsam = Spawn(1140135);
  // Read back from the card, since the places on offer belong to this one flotsam. After the wrong
  // place it can still be clicked.
  const int offered = EntityHelper::GetBehavior<ThreeChooseOneBehavior>(*flotsam)->param->lootWeightIds.front();
  for (const int place : {9, offered}) {
    Click(*flotsam);
    Answer().Inputs().SendThreeChooseOneToPveEvent(true, place);
    Settle();
    EXPECT_EQ(Hero().GetScrollBagItems().size(), place == offered ? 1u : 0u);
  }
}

TEST_F(BagsAndPanelsTest, TheStaffGrowsToLevelTwentyAndEarnsItsAmuletOnce) {
  constexpr int kSunlitAltarId = 1140117, kAmuletId = 1071025;
  const auto staff = BeginWithTheStaff();
  // The staff starts at level 1, so 19 offers bring it to 20. The 20th and 21st are refused, which
  // accounts for exactly two tips, and neither may give a second amulet.
  for (int i = 0; i < 21; ++i) {
    Click(*Spawn(kSunlitAltarId));
    Answer().Inputs().SendSacrificeItemFinishClientEvent(true, staff->serialId);
    Settle();
  }
  EXPECT_EQ(staff->level, 20);
  EXPECT_EQ(staff->GetTraits().size(), 3u);
  EXPECT_EQ(InBag(kAmuletId), 1);
  EXPECT_THAT(tips, ElementsAre("UIPvePopupTips23", "UIPvePopupTips23"));
}

// The shadowed altar takes a level off the staff, down to its first and no further.
TEST_F(BagsAndPanelsTest, TheShadowedAltarLowersTheStaffToLevelOneAtLeast) {
  constexpr int kSunlitAltarId = 1140117, kShadowedAltarId = 1140118;
  const auto staff = BeginWithTheStaff();
  const auto offer = [&](int altarId) {
    Click(*Spawn(altarId));
    Answer().Inputs().SendSacrificeItemFinishClientEvent(true, staff->serialId);
    Settle();
  };
  // From level 1 to 4. Three shadowed altars then lead back to 1, and the fourth meets the lower
  // limit.
  for (int i = 0; i < 3; ++i) offer(kSunlitAltarId);
  ASSERT_EQ(staff->level, 4);
  for (const int expected : {3, 2, 1, 1}) {
    offer(kShadowedAltarId);
    EXPECT_EQ(staff->level, expected);
  }
}

TEST_F(BagsAndPanelsTest, APoolRunsDryAndIsFullAgainInTheNextRun) {
  // Looks the pool up anew at each draw, because every Begin starts another run with its own data.
  const auto draw = [&] { return Data().globalDynamicRandomGroup.at("Gifts").Random(*run, LootGoodsType::Entity); };
  Begin({}, {{"Dynamicrandomgroup",
              "#Id\tInstanceId\tRandomGroupKey\tdynamicRandomCell\n900\t9000001\tGifts\t1,1090101,10,2,1,1"}});
  // The second Begin passes no tables and still finds the Gifts pool, so rows given to the first
  // one last for the whole test.
  for (int runs = 0; runs < 2; ++runs, Begin()) {
    EXPECT_THAT(draw(), ElementsAre(1090101));
    EXPECT_THAT(draw(), ElementsAre(1090101));
    EXPECT_THAT(draw(), testing::IsEmpty());
  }
}

// A store offers as many goods as its row asks for, or all that its list has when that is fewer.
TEST_F(BagsAndPanelsTest, AStoreOffersTheGoodsItAsksForOrWhatItHas) {
  // Store 9 wants three goods of one price row; store 10 wants two of a list of four price rows; store 11 wants one
  // of a list whose only good comes in a lot of none.
  Begin({},
        {{"Behavior",
          "#Id\tCodeType\tParams\n9\tOpenStoreBehavior\t1|12|1|3\n10\tOpenStoreBehavior\t1|2|9100|2\n"
          "11\tOpenStoreBehavior\t1|2|9101|1"},
         {"Lootfix",
          "#Id\tlootfix\n9100\t10000,12,1,1,1|10000,12,2,1,1|10000,12,3,1,1|10000,12,4,1,1\n9101\t10000,12,1,0,1"}});
  for (const auto& [behaviorId, offered] : {std::pair{9, 1u}, std::pair{10, 2u}, std::pair{11, 0u}}) {
    // The store is made straight from its row, without a click: its goods are already chosen when
    // the behaviour has been created.
    const auto store = EntityHelper::CreateBehavior(*Spawn(kDummyId), behaviorId).As<OpenStoreBehavior>();
    EXPECT_EQ(store->param->storeItemInfos.size(), offered) << behaviorId;
  }
}

// A good is sold for exactly its price, and not for a coin less.
TEST_F(BagsAndPanelsTest, ThePedlarSellsForTheLastCoinOfThePrice) {
  constexpr int kPedlarId = 1140110;
  Begin();
  const auto pedlar = Spawn(kPedlarId);
  Click(*pedlar);
  const auto store = EntityHelper::GetBehavior<OpenStoreBehavior>(*pedlar);
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->param->storeItemInfos.empty());
  const PveStoreItemInfo good = store->param->storeItemInfos.front();
  // A free good would make the first try start from -1 coins and show nothing about the price.
  ASSERT_GT(good.price, 0);
  Hero().SetAttribute(AncientCoins, good.price - 1);
  Answer().Inputs().SendOpenStoreFinishClientEvent(true, good.itemEntity->serialId);
  Settle();
  EXPECT_THAT(tips, ElementsAre("UIPvePopupTips2"));
  EXPECT_EQ(Final(AncientCoins), good.price - 1);

  Hero().SetAttribute(AncientCoins, good.price);
  // The refused sale leaves the pedlar in place, and the good must still be on offer under the
  // same serial id.
  Click(*pedlar);
  Answer().Inputs().SendOpenStoreFinishClientEvent(true, good.itemEntity->serialId);
  Settle();
  EXPECT_EQ(Final(AncientCoins), 0);
  EXPECT_FALSE(run->GetEntity(pedlar->serialId)) << "The pedlar leaves after a sale.";
}

// The bag takes fireballs up to the ten of the scroll's row, the tenth too, and no more.
TEST_F(BagsAndPanelsTest, TheBagTakesScrollsUpToTheirCap) {
  constexpr int kFireballScrollId = 1090101;
  Begin();
  EXPECT_TRUE(EntityHelper::IsCanAddScroll(Hero(), kFireballScrollId)) << "An empty bag.";
  const auto scrolls = Give(kFireballScrollId, 9);
  ASSERT_EQ(scrolls->count, 9);
  EXPECT_TRUE(EntityHelper::IsCanAddScroll(Hero(), kFireballScrollId));
  Give(kFireballScrollId);
  EXPECT_FALSE(EntityHelper::IsCanAddScroll(Hero(), kFireballScrollId));
}

TEST_F(BagsAndPanelsTest, InputsCountOnlyOnThePlayersTurn) {
  Begin();
  const auto dummy = Spawn(kDummyId);
  run->Inputs().SendClickItemEventToPve(dummy->serialId);
  // Sent before the first click has been settled, when it is no longer the player's turn. The
  // dummy loses one hit of 50, from 1000 to 950, and the journal holds a single entry, the refused
  // click.
  run->Inputs().SendClickItemEventToPve(dummy->serialId);
  Settle();
  EXPECT_EQ(Hp(*dummy), 950);
  EXPECT_THAT(
      journal,
      ElementsAre(testing::StartsWith(Format(
          R"({{"$type":"VelmoraPveCore.ItemClickToPveEvent, VelmoraPveCore","success":false,"itemSerialId":{0},)",
          dummy->serialId))));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
