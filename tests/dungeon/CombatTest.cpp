// Formulas, and the order and number of random draws.
#include "dungeon/effects/States.h"
#include "dungeon/effects/TransferStates.h"
#include "dungeon/save/JsonWriter.h"
#include "dungeon/support/Arena.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

using enum AttributeDefine;
using testing::ElementsAre;

class CombatTest : public Arena {
 protected:
  void GiveTrait(EntityBase& entity, int traitId) { EntityHelper::GiveTrait(entity, traitId); }
};

TEST_F(CombatTest, SkillValuesFollowTheirFormulas) {
  struct Case {
    const char* skill;
    Crew crew;
    int value;
  };
  // Most cases vary the intelligence alone. The two of TreatmentSpringWaterSkill set the HP as
  // well.
  const auto wits = [](int intelligence, int hp = 100, int attack = 10) { return Crew{hp, attack, intelligence}; };
  const Case kCases[] = {
      {"FireBallSkill", wits(100), 175},
      {"FireBallSkill", wits(20), 31},
      {"SnowStormSkill", wits(100), 187},
      {"SnowStormSkill", wits(1), 0},
      {"StarFallSkill", wits(100), 775},
      {"StarFallSkill", wits(20), 55},
      {"WindBladeSkill", wits(100), 125},
      {"IceConeSkill", wits(100), 275},
      {"MeteorSwarmSkill", wits(100), 76},
      {"MeteorSwarmSkill", wits(20), 8},
      {"BloodthirstyToothSkill", wits(10), 2},
      {"ToSacrificeSkill", wits(10), 5},
      {"LightningChainSkill", wits(10), 7},
      {"CritBuffSkill", wits(30), 80},
      {"CritBuffSkill", wits(60), 100},
      {"CollapseSkill", wits(170), 200},
      {"ReducedShieldSkill", wits(41), 50},
      {"ReducedShieldSkill", wits(90), 65},
      {"ResurrectionSkill", wits(10), 15},
      {"ResurrectionSkill", wits(200), 50},
      {"PlagueSkill", wits(10), 11},
      {"ArcaneIntellectSkill", wits(9), 6},
      {"DenseFogSkill", wits(15), 50},
      {"TreatmentSpringWaterSkill", wits(10, 105), 35},
      {"TreatmentSpringWaterSkill", wits(3, 9), 7},
  };
  for (const Case& each : kCases) {
    Begin(each.crew);
    // The skill is only created and asked for its value, never cast, so no draw or target plays a
    // part.
    const auto skill = EntityHelper::CreateSkill(Hero().serialId, SkillId(each.skill), SkillSource::None, -1, false);
    EXPECT_EQ(skill->Value(Hero()), each.value) << each.skill << " at intelligence " << each.crew.intelligence;
  }
}

TEST_F(CombatTest, CompanionsTakeTheirNumbersFromTheHero) {
  Begin({800, 50, 100});
  // HP of 600 under a maximum of 800, so a companion that took its share from the wrong one would
  // show it.
  Hero().SetAttribute(HP, 600);
  const std::array<int, 3> kIdHpAttack[] = {
      {1110201, 100, 187}, {1110202, 400, 1}, {1110200, 100, 1}, {1110300, 180, 50}, {1110304, 300, 37}};
  for (const auto& [id, hp, attack] : kIdHpAttack) {
    const auto companion = Spawn(id);
    EXPECT_EQ(Hp(*companion), hp) << id;
    EXPECT_EQ(companion->GetFinalAttribute(Attack), attack) << id;
  }
}

TEST_F(CombatTest, MonstersShareTheLayersPointsByTheirProportions) {
  // 15 to 85, of the 41 points of layer 2.
  Begin();
  const auto guard = Spawn(1020003);
  // 41 × 15 / 100 is 6.15 and 41 × 85 / 100 is 34.85. Both lose their fraction, which leaves 6
  // attack and 34 HP.
  EXPECT_EQ(guard->GetFinalAttribute(Attack), 6);
  EXPECT_EQ(guard->GetFinalAttribute(Intelligence), 1);
  EXPECT_EQ(Hp(*guard), 34);
}

TEST_F(CombatTest, AHitIsRaisedByCritAndPointsAndLoweredByResistance) {
  Begin({.attack = 40}, {{"Trait",
                          "#Id\tCodeType\tParams\n1\tAttributeAddByValueTrait\t9|100|6\n"
                          "2\tAttributeAddByValueTrait\t10|100|6\n3\tAttributeAddByValueTrait\t28|10|6\n"
                          "4\tAttributeAddByValueTrait\t45|20|6"}});
  const auto dummy = Spawn(kDummyId);
  // The first three belong to the one who strikes, the fourth to the one who is struck.
  for (const int trait : {1, 2, 3}) GiveTrait(Hero(), trait);
  GiveTrait(*dummy, 4);
  Cast(Hero(), kBaseAttackSkillId, *dummy);
  // 40 attack and 10 points make 50, a critical hit of 150 percent makes 75, and a resistance of
  // 20 percent leaves 60: the dummy ends at 940.
  EXPECT_EQ(Hp(*dummy), 1000 - 150 * (40 + 10) * 80 / 10000);
}

// A card ended by a cut of a share of its life shows what it lost: the whole of it, as a loss, and nothing left.
TEST_F(CombatTest, ACardEndedByAShareOfItsLifeShowsItsWholeLifeLost) {
  Begin();
  const auto dummy = Spawn(kDummyId);
  ASSERT_TRUE(dummy);
  const int life = Hp(*dummy);
  ASSERT_GT(life, 0);
  std::vector<AttributeChangeClientEventParam> shown;
  // Keeps only the HP changes of the dummy, since other cards and attributes report through the
  // same event.
  m_Events.Subscribe<AttributeChangeClientEvent>(&shown, [&](const AttributeChangeClientEvent& event) {
    if (event.param.entitySerialId == dummy->serialId && event.param.attributeDefine == HP)
      shown.push_back(event.param);
  });
  run->FireEvent(AttributeChangeEvent{.serialId = dummy->serialId,
                                      .attributeDefine = HP,
                                      .value = 100,
                                      .attributeChangeType = AttributeChangeType::SubtractByPercent});
  Settle();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().finalValue, 0);
  // The change is signed and counted in HP: a cut of 100 percent from 1000 shows as -1000, not as
  // the 100 of the event.
  EXPECT_EQ(shown.front().deltaValue, -life);
}

TEST_F(CombatTest, AnEffectNamesTheCardThatPlaysIt) {
  Begin({}, {{"Trait", Format("#Id\tCodeType\tParams\tTraitEff\n1\tAppendSkillAfterDamageTrait\t{0}|100|1\tEFF_Riposte",
                              kBaseAttackSkillId)}});
  const auto dummy = Spawn(kDummyId);
  GiveTrait(*dummy, 1);
  Cast(Hero(), kBaseAttackSkillId, *dummy);
  // The one who plays the effect comes first. That is the dummy, who owns the trait, although the
  // hero's blow set it off.
  EXPECT_THAT(effects, ElementsAre(Format("{0} {1} EFF_Riposte", dummy->serialId, Hero().serialId)));
}

TEST_F(CombatTest, EveryHitDrawsEvenWhenItsOutcomeIsCertain) {
  Begin();
  const auto dummy = Spawn(kDummyId);
  // Draws counts since it was last called, so this call discards what the start of the run and the
  // spawn have used.
  Draws();
  Cast(Hero(), kBaseAttackSkillId, *dummy);
  EXPECT_EQ(Draws(), 3) << "dodge, block, critical hit";
  Cast(Hero(), SkillId("SharpArrowSkill"), *dummy);
  EXPECT_EQ(Draws(), 2) << "The hero's shots cannot be dodged.";

  // The block rate of the one who is struck counts, so the dummy attacks here. Dodge and block are
  // drawn, and the block ends the hit before the third draw.
  Hero().SetAttribute(BlockRate, 100);
  Cast(*dummy, kBaseAttackSkillId, Hero());
  EXPECT_EQ(Draws(), 2) << "A blocked hit cannot be critical.";
  EXPECT_EQ(Hp(Hero()), 800);
}

TEST_F(CombatTest, TheFirstDrawOfAHitIsTheDodge) {
  // A second stream from the same seed foretells the roll. That holds only while nothing in Begin
  // or Spawn draws from the run's stream before the hit.
  Random stream(kSeed);
  const int firstRoll = stream.Next(1, 101);
  // The hit lands when the roll is not above the accuracy. With a roll of 40, an accuracy of 39
  // misses and one of 40 takes the 50 HP.
  for (const int accuracy : {firstRoll - 1, firstRoll}) {
    Begin();
    const auto dummy = Spawn(kDummyId);
    Hero().SetAttribute(HitRate, accuracy);
    Cast(Hero(), kBaseAttackSkillId, *dummy);
    EXPECT_EQ(Hp(*dummy), accuracy == firstRoll ? 950 : 1000);
  }
}

TEST_F(CombatTest, AClickedMonsterStrikesFirstUnlessItIsFrozen) {
  Begin({.intelligence = 20});
  const auto dummy = Spawn(kDummyId);
  Click(*dummy);
  // The dummy's attack of 10 comes off the hero's 800, and the click as a whole uses up one round.
  EXPECT_EQ(Hp(Hero()), 790);
  EXPECT_EQ(Hp(*dummy), 950);
  EXPECT_EQ(Data().currentRound, 2);

  Cast(Hero(), SkillId("IceConeSkill"), *dummy);
  Click(*dummy);
  // Frozen, the dummy does not strike back, so the hero stays at 790. It has lost 23 to the ice
  // cone and 50 to this blow.
  EXPECT_EQ(Hp(Hero()), 790);
  EXPECT_EQ(Hp(*dummy), 950 - 23 - 50);
}

TEST_F(CombatTest, LightningLosesAFifthWithEachLeapFromTheChosenTarget) {
  Begin({.intelligence = 14});
  const Ref<EntityBase> dummies[] = {Spawn(kDummyId), Spawn(kDummyId), Spawn(kDummyId), Spawn(kDummyId)};
  // The chosen dummy loses 10, the one before it 8, and the first 6, as 6.4 drops its fraction.
  // The chain ends there and leaves the fourth untouched.
  Cast(Hero(), SkillId("LightningChainSkill"), *dummies[2]);
  EXPECT_THAT((std::array{Hp(*dummies[0]), Hp(*dummies[1]), Hp(*dummies[2]), Hp(*dummies[3])}),
              ElementsAre(994, 992, 990, 1000));
}

TEST_F(CombatTest, MonstersBarTheWayAndABossTakesItsFollowersWithIt) {
  Begin({.attack = 5000});
  Spawn(kDummyId);
  NextRow();
  const auto boss = Spawn(1020903);
  NextRow();
  // One tip for each refused step: the first with only the dummy in the way, the second with the
  // boss there as well.
  EXPECT_THAT(tips, ElementsAre("DungeonText15", "DungeonText151"));

  // Only the boss is struck. The dummy would still bar the way if it did not fall with him.
  Click(*boss);
  NextRow();
  EXPECT_EQ(Data().currentRow, 2);
}

// The crit skills' second half is always refused as a duplicate of the first.
TEST_F(CombatTest, ARefusedAttributeBuffActsIsSavedAndEnds) {
  Begin({.intelligence = 30});
  Cast(Hero(), SkillId("CritBuffSkill"), Hero());
  EXPECT_EQ(Final(CritRate), 80);
  // The same 80 before and after shows that the reload neither drops the buff nor applies it a
  // second time.
  Reload();
  EXPECT_EQ(Final(CritRate), 80);
  for (int round = 0; round < 8; ++round) EndTurn();
  EXPECT_EQ(Final(CritRate), 0);
  EXPECT_EQ(Final(CritRateMax), 40);
}

// A sheep has a share of the HP it had, and what it loses as a sheep comes off its old HP when it turns back.
TEST_F(CombatTest, ASheepsTraitsAndHealthRestUntilItTurnsBackEvenAcrossASave) {
  Begin();
  // Only the id is kept, and the lambdas look the harpy up each time, because Reload replaces the
  // run and its cards.
  const int harpyId = Spawn(1020006)->serialId;
  const auto dodge = [&] { return run->GetEntity(harpyId)->GetFinalAttribute(DodgeRate); };
  const auto hp = [&] { return Hp(*run->GetEntity(harpyId)); };
  ASSERT_EQ(dodge(), 20);
  const int whole = hp();
  Cast(Hero(), SkillId("ChangingSheepSkill"), *run->GetEntity(harpyId));
  Reload();
  EXPECT_EQ(dodge(), 0);
  const int sheep = hp();
  ASSERT_LT(sheep, whole);
  // One HP lost as a sheep must cost exactly one of the old HP, not the larger amount that its
  // share would stand for.
  run->GetEntity(harpyId)->SetAttribute(HP, sheep - 1);
  for (int round = 0; round < 5; ++round) EndTurn();
  EXPECT_EQ(dodge(), 20);
  EXPECT_EQ(hp(), whole - 1);
}

// The state still lists the traits it gave back, while a copy caught by another monster must not carry them over.
TEST_F(CombatTest, ATurnedBackSheepStillListsItsTraitsButACaughtCopyStartsWithout) {
  Begin();
  const auto harpy = Spawn(1020006);
  Cast(Hero(), SkillId("ChangingSheepSkill"), *harpy);
  Ref<BuffBase> sheep;
  for (const auto& buff : harpy->GetBuffs()) {
    if (buff->tableId == static_cast<int>(BuffCodeType::ChangingSheepState))
      sheep = RefTo(static_cast<BuffBase*>(buff.Get()));
  }
  ASSERT_TRUE(sheep);
  const auto traitsOf = [](const Ref<BuffBase>& state) {
    JsonWriter writer(JsonWriter::Layout::OneLine);
    Ref<RunObject> object = state;
    writer.Field("state", object);
    const std::string text = writer.TakeText();
    // Cuts the saved text from the traits to the buffs, so it depends on the state writing its
    // members in that order. A listed trait shows by its "tableId".
    return text.substr(text.find("\"traits\""), text.find("\"buffs\"") - text.find("\"traits\""));
  };
  // Cloned while the harpy is still a sheep, when the state holds traits that a copy could wrongly
  // take along.
  const auto copy = sheep->CloneFor(Hero());
  ASSERT_TRUE(copy);
  for (int round = 0; round < 5; ++round) EndTurn();
  ASSERT_EQ(harpy->GetFinalAttribute(DodgeRate), 20);
  EXPECT_NE(traitsOf(sheep).find("tableId"), std::string::npos);
  EXPECT_EQ(traitsOf(copy).find("tableId"), std::string::npos);
}

TEST_F(CombatTest, ASheepCanHandBuffsTheRoundsTheyHadWhenItNotedThem) {
  Begin();
  const auto fog = MakeState<DenseFogState>(Hero(), BuffCodeType::DenseFogState, 4, 5);
  const auto curse = MakeState<DamnationState>(Hero(), BuffCodeType::DamnationState, 2, 5);
  Hero().Buffs().AddBuff(fog);
  Hero().Buffs().AddBuff(curse);
  const int fogLeft = fog->LeftRound(), curseLeft = curse->LeftRound();
  ChangingSheepState sheep;
  // Notes the rounds left for each buff. The third shares its row with the fog but has other
  // rounds, so the fog would get the wrong number back if the last one counted.
  sheep.GetBuffRoundDic({fog, curse, MakeState<DenseFogState>(Hero(), BuffCodeType::DenseFogState, 9, 5)});
  EndTurn();
  EndTurn();
  ASSERT_EQ(fog->LeftRound(), fogLeft - 2) << "The first buff of a row is the one noted.";
  // Two ended turns took two rounds from the fog, and this must give back exactly what was noted.
  sheep.SetBuffRound({fog, curse});
  EXPECT_EQ(fog->LeftRound(), fogLeft);
  EXPECT_EQ(curse->LeftRound(), curseLeft);
}

// The mirror repeats the hero's last damaging scroll every third round, and a fireball before he has cast any.
TEST_F(CombatTest, TheMirrorCastsAFireballUntilTheHeroHasCastAScroll) {
  constexpr int kMirrorId = 1110204;
  Begin();
  const auto dummy = Spawn(kDummyId);
  ASSERT_TRUE(Spawn(kMirrorId));
  // Puts the run into the state before any damaging scroll. The hero does nothing below, so
  // whatever the dummy loses comes from the mirror.
  Data().globalDictionary.erase(PveDefine::Hero_LastDamageSkill);
  for (int round = 0; round < 3; ++round) EndTurn();
  EXPECT_EQ(Hp(*dummy), 1000);
  EndTurn();
  EXPECT_LT(Hp(*dummy), 1000);
}

TEST_F(CombatTest, AStrawSailorSavesTheHeroOnce) {
  Begin({.hp = 5});
  const auto dummy = Spawn(kDummyId);
  Give(PveDefine::DungeonScapegoatId);
  // The dummy's 10 attack is more than the hero's 5 HP, so each of the two blows would be deadly.
  Cast(*dummy, kBaseAttackSkillId, Hero());
  EXPECT_EQ(Hp(Hero()), 5);
  Cast(*dummy, kBaseAttackSkillId, Hero());
  EXPECT_EQ(Hero().GetEntityState(), EntityState::Die);

  run->Inputs().SendReviveClientToPveEvent();
  Settle();
  EXPECT_EQ(Hp(Hero()), 5);
  EXPECT_TRUE(Hero().InBattle());
}

// Each return from death, by the straw sailor or by a revival, raises the attack for good by 3 and makes what
// modifiers add to it at that moment part of it. A second run of the session starts again from the crew's numbers.
TEST_F(CombatTest, EachReturnFromDeathRaisesTheAttackForGoodInEveryRun) {
  for (int nth = 1; nth <= 2; ++nth) {
    Begin({.hp = 5}, {{"Trait",
                       "#Id\tCodeType\tParams\n"
                       "1\tExperienceTrait\t3|2\n"
                       "2\tAttributeAddByValueTrait\t2|10|6"}});
    const auto dummy = Spawn(kDummyId);
    GiveTrait(Hero(), 1);
    GiveTrait(Hero(), 2);
    ASSERT_EQ(Final(Attack), 50 + 10) << "run " << nth;

    Give(PveDefine::DungeonScapegoatId);
    Cast(*dummy, kBaseAttackSkillId, Hero());
    ASSERT_TRUE(Hero().InBattle()) << "The straw sailor takes the blow in run " << nth;
    // The 60 he had, which already includes the trait's 10, becomes his own attack and gains 3.
    // The trait then adds its 10 again: 73.
    EXPECT_EQ(Final(Attack), (60 + 3) + 10) << "run " << nth;

    Cast(*dummy, kBaseAttackSkillId, Hero());
    ASSERT_EQ(Hero().GetEntityState(), EntityState::Die) << "run " << nth;
    run->Inputs().SendReviveClientToPveEvent();
    Settle();
    // The same step from 73: 73 + 3 + 10 = 86. The next pass must start at 60 again, which its
    // first check makes sure of.
    EXPECT_EQ(Final(Attack), (73 + 3) + 10) << "run " << nth;
  }
}

TEST_F(CombatTest, RowsThatDivideByZeroOrFeedOnThemselvesChangeNothing) {
  Begin({},
        {{"Trait",
          "#Id\tCodeType\tParams\tCondition\n"
          "1\tForgingTrait\t0|5|2\n"
          "2\tAttributeAddByPercentWithLoseHealthPercentTrait\t2|5|0\n"
          "3\tBloodSellerTrait\t1|2|2|1\n"
          "4\tEntityCountChangeAttributeTrait\t1|2|5|0\n"
          "5\tAttributeAddByValueTrait\t2|5|6\t9001\n"
          "6\tAttributeAddByValueTrait\t2|5|6\t9002\n"
          "7\tCollectionTrait\t0|7|5|2"},
         {"Condition",
          "#Id\tCodeType\tParams\n9001\tSC_StartXPerY\t1|0|False|True|99\n9002\tCC_RateAddByLayer\t1|100|0|0|100"}});
  // All seven are on the hero together, so the one check at the end fails if any of them moves the
  // attack off 50.
  for (int trait = 1; trait <= 7; ++trait) GiveTrait(Hero(), trait);
  Hero().SetAttribute(HP, 1);
  Give(1070321);
  EXPECT_EQ(Final(Attack), 50);
}

// A chance that grows with the depth costs one draw each time it is asked, wherever the layer and whatever its step.
TEST_F(CombatTest, AChanceByDepthDrawsOnceEachTimeItIsAsked) {
  Begin({}, {{"Condition",
              "#Id\tCodeType\tParams\n"
              "9001\tCC_RateAddByLayer\t1|100|0|1|100\n"
              "9002\tCC_RateAddByLayer\t50|100|0|1|100\n"
              "9003\tCC_RateAddByLayer\t1|100|0|0|100"}});
  const std::pair<int, bool> kConditionPasses[] = {{9001, true}, {9002, false}, {9003, false}};
  for (const auto& [id, passes] : kConditionPasses) {
    const auto condition = EntityHelper::CreateCondition(Hero(), id);
    ASSERT_TRUE(condition);
    // Discards the draws made so far, so that only those of Check are counted.
    Draws();
    EXPECT_EQ(condition->Check(), passes) << id;
    // A chance that fails costs its draw as well. If it did not, every later draw of the run would
    // shift.
    EXPECT_EQ(Draws(), 1) << id;
  }
}

// A chance that grows by 100 for every whole four layers below the first: none two layers down, all of it at four.
TEST_F(CombatTest, AChanceByDepthGrowsByWholeStepsOfLayers) {
  Begin({}, {{"Condition", "#Id\tCodeType\tParams\n9001\tCC_RateAddByLayer\t1|0|100|4|100"}});
  const auto condition = EntityHelper::CreateCondition(Hero(), 9001);
  ASSERT_TRUE(condition);
  // Layer 3 is two below the first, and 2 / 4 gives no whole step. Layer 5 gives one step, so 100,
  // and layer 9 gives two, where a chance above 100 still simply passes.
  for (const auto& [layer, passes] : {std::pair{3, false}, std::pair{5, true}, std::pair{9, true}}) {
    Data().currentDataLayer = layer;
    EXPECT_EQ(condition->Check(), passes) << layer;
  }
}

// A buff that is caught spreads only from the next round's end, and no monster catches it twice.
TEST_F(CombatTest, APlagueSpreadsToOneMoreMonsterAtEachRoundsEnd) {
  constexpr int kInfectOneId = 300077, kPlagueBuffId = 20006;
  Begin();
  GiveTrait(Hero(), kInfectOneId);
  const Ref<EntityBase> dummies[] = {Spawn(kDummyId), Spawn(kDummyId), Spawn(kDummyId)};
  // One sign for each dummy in the order of spawning, + for sick and - for well.
  const auto sick = [&] {
    std::string who;
    for (const auto& dummy : dummies) who += dummy->Buffs().GetBuffById(kPlagueBuffId) ? '+' : '-';
    return who;
  };
  Cast(Hero(), SkillId("PlagueSkill"), *dummies[0]);
  EXPECT_EQ(sick(), "+--");
  std::vector<std::string> rounds;
  for (int round = 0; round < 3; ++round) {
    EndTurn();
    rounds.push_back(sick());
  }
  // The first round's end spreads nothing, as the buff was caught in that same round. After that,
  // one more dummy falls sick each time.
  EXPECT_THAT(rounds, ElementsAre("+--", "++-", "+++"));
}

TEST(PriceTest, FixedReductionsComeBeforePercentages) {
  // 100 - 10 = 90, less 20 percent is 72, where the other order would give 70. A result below zero
  // is held at 0, and 49.5 loses its fraction.
  const std::array<int, 4> kBaseFixedPercentResult[] = {
      {100, 10, 20, 72}, {5, 10, 0, 0}, {100, 0, 150, 0}, {99, 0, 50, 49}};
  for (const auto& [base, fixed, percent, result] : kBaseFixedPercentResult) {
    EXPECT_EQ(GlobalInterfaceHelper::CalculateFixedAndPercentageValue(base, fixed, percent), result);
  }
}

// What the table's conditions mean by their comparisons, read at the boundary and on either side of it.
TEST(CompareTest, EachComparisonHoldsOnlyWhereItsNameSays) {
  using enum CompareTypeDefine;
  struct Case {
    CompareTypeDefine type;
    const char* holds;  // for 1 against 2, 2 against 2, and 3 against 2
  };
  // None holds for no pair at all, so a condition without a comparison does not pass.
  for (const Case& each : {Case{Equal, "-+-"}, Case{NotEqual, "+-+"}, Case{More, "--+"}, Case{MoreAndEqual, "-++"},
                           Case{Less, "+--"}, Case{LessAndEqual, "++-"}, Case{None, "---"}}) {
    std::string shown;
    for (const int first : {1, 2, 3})
      shown += EntityHelper::CompareTwoParamsByCompareTypeDefine(each.type, first, 2) ? '+' : '-';
    EXPECT_EQ(shown, each.holds) << EnumName(each.type);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
