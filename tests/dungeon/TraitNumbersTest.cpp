// The numbers that traits add, taken from their rows. Each case gives the hero one trait and reads one number.
#include <functional>

#include "dungeon/support/Arena.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

using enum AttributeDefine;

constexpr int kAttackGiftId = 1070361;  // worn at once, +4 attack
constexpr int kCompanionId = 1110300;

class TraitNumbersTest : public Arena {
 public:
  // For the cases.
  using Arena::Cast;
  using Arena::Give;
  using Arena::Spawn;

  void Dummies(int count) {
    for (int i = 0; i < count; ++i) m_Dummy = Spawn(kDummyId);
  }

  Ref<EntityBase> m_Dummy;

 protected:
  struct Case {
    const char* row;  // CodeType and Params
    std::function<void(TraitNumbersTest&)> setUp;
    std::function<int(TraitNumbersTest&)> measure;
    int expected;
  };

  void Check(std::initializer_list<Case> cases) {
    std::string rows = "#Id\tCodeType\tParams";
    int id = 0;
    for (const Case& each : cases) rows += Format("\n{0}\t{1}", ++id, std::string(each.row));
    Begin({}, {{"Trait", rows}});
    id = 0;
    for (const Case& each : cases) {
      Begin();
      EntityHelper::GiveTrait(Hero(), ++id);
      if (each.setUp) each.setUp(*this);
      EXPECT_EQ(each.measure(*this), each.expected) << each.row;
    }
  }
};

int FinalAttack(TraitNumbersTest& test) { return test.Hero().GetFinalAttribute(Attack); }

TEST_F(TraitNumbersTest, AttributeTraitsCountWholeStepsOnly) {
  Check({
      // +10% for each whole two monsters: five give two steps.
      {"EntityCountChangeAttributeTrait\t2|2|10|2", [](auto& t) { t.Dummies(5); }, FinalAttack, 60},
      {"EntityCountChangeAttributeTrait\t2|2|10|2", [](auto& t) { t.Dummies(1); }, FinalAttack, 50},
      // +10% for each whole 15% of the maximum HP lost: 470 of 800 is 58%.
      {"AttributeAddByPercentWithLoseHealthPercentTrait\t2|10|15", [](auto& t) { t.Hero().SetAttribute(HP, 330); },
       FinalAttack, 65},
      // +4 intelligence for each whole 10 attack that modifiers add: the gift's 4 and the trait's 25 are 2 steps.
      {"BloodSellerTrait\t10|2|3|4",
       [](auto& t) {
         t.Give(kAttackGiftId);
         t.Hero().AddAttribute(AttackAddByValue, 25, EffectSource::Trait);
       },
       [](auto& t) { return t.Hero().GetFinalAttribute(Intelligence); }, 108},
      // +7 attack for each item worn.
      {"ForgingTrait\t1|7|2", [](auto& t) { t.Give(kAttackGiftId); }, FinalAttack, 61},
      {"ForgingTrait\t2|7|2", [](auto& t) { t.Give(kAttackGiftId); }, FinalAttack, 54},
      // -5% for each enemy in sight, seen from the hero; 42.5 is cut to 42.
      {"ChangeAttributeByEnemyCountTrait\t1|10|2|5", [](auto& t) { t.Dummies(3); }, FinalAttack, 42},
      // +10% for each friend in sight.
      {"AttributeAddByPercentWithFriendCountInVisionTrait\t2|10", [](auto& t) { t.Spawn(kCompanionId); }, FinalAttack,
       55},
  });
}

TEST_F(TraitNumbersTest, DamageTraitsScaleTheHitOrHealByIt) {
  const auto setUp = [](TraitNumbersTest& t) {
    t.Dummies(1);
    t.Hero().SetAttribute(HP, 700);
  };
  const auto heroHits = [](TraitNumbersTest& t) {
    t.Cast(t.Hero(), kBaseAttackSkillId, *t.m_Dummy);
    return Hp(t.Hero()) * 10'000 + Hp(*t.m_Dummy);
  };
  const auto heroIsHit = [](TraitNumbersTest& t) {
    t.Cast(*t.m_Dummy, kBaseAttackSkillId, t.Hero());
    return Hp(t.Hero()) * 10'000 + Hp(*t.m_Dummy);
  };
  // The hero's HP and the monster's, in one number: 700 and 1000 are 7001000.
  Check({
      {"DragonKillingTrait\t1|50", setUp, heroHits, 700'0925},
      {"DragonKillingTrait\t2|50", setUp, heroHits, 700'0950},
      {"AttackAbsorbedDamageTurnHpTrait\t100|40", setUp, heroHits, 720'0950},
      {"BloodSuckingTrait\t100", setUp, heroHits, 750'0950},
      // Half of the hit is healed before the hit costs HP.
      {"DamageToHpTrait\t50|100", setUp, heroIsHit, 695'1000},
  });
}

// What a price of 200 costs the hero with one trait, in the store: a trait for every channel counts there, one for
// the colleges does not, and each counts only in its own kind of reduction.
TEST_F(TraitNumbersTest, CoinReductionsCountInTheirOwnChannelAndKind) {
  const auto storePrice = [](TraitNumbersTest& t) {
    return GlobalInterfaceHelper::GetReducingConsumptionCoins(t.Hero(), ConsumeCoinsChannel::Store, 200, false);
  };
  // The channel (1 store, 2 colleges, 3 all), the kind (1 fixed, 2 percentage) and the value.
  Check({
      {"ReducingConsumptionCoinsTrait\t3|2|24", nullptr, storePrice, 152},
      {"ReducingConsumptionCoinsTrait\t1|1|10", nullptr, storePrice, 190},
      {"ReducingConsumptionCoinsTrait\t1|2|50", nullptr, storePrice, 100},
      {"ReducingConsumptionCoinsTrait\t2|2|50", nullptr, storePrice, 200},
  });
}

// How many fireballs (a normal fire scroll, 10 of its row) the bag holds with one trait: a trait names all scrolls,
// one damage type, or one scroll by its id, each of a quality or all of them.
TEST_F(TraitNumbersTest, ScrollCapsGrowOnlyForTheScrollsTheTraitNames) {
  constexpr int kFireballScrollId = 1090101;
  const auto fireballs = [](TraitNumbersTest& t) { return t.Hero().GetScrollNumMax(kFireballScrollId); };
  // The damage type (0 one scroll, 1 fire, 2 earth, 13 all), the quality (1 normal, 2 elite, 3 all), the scroll's
  // id and the rise.
  Check({
      {"ScrollCapIncreaseTrait\t13|3|0|2", nullptr, fireballs, 12},
      {"ScrollCapIncreaseTrait\t1|1|0|2", nullptr, fireballs, 12},
      {"ScrollCapIncreaseTrait\t1|2|0|2", nullptr, fireballs, 10},
      {"ScrollCapIncreaseTrait\t2|3|0|2", nullptr, fireballs, 10},
      {"ScrollCapIncreaseTrait\t0|3|1090101|3", nullptr, fireballs, 13},
      {"ScrollCapIncreaseTrait\t0|3|1090201|3", nullptr, fireballs, 10},
  });
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::pve
