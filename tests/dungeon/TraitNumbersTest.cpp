// The numbers that traits add, taken from their rows. Each case gives the hero one trait and reads one number.
#include <functional>

#include "dungeon/support/Arena.h"

namespace velmora::pve {
namespace {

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

}  // namespace
}  // namespace velmora::pve
