// The skills that change HP without a hit, so that nothing dodges, blocks or absorbs them.
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// Passed to Boost by the formulas that ask for bonuses as a recovery. SpringWater leaves it out
// and takes Boost's default.
constexpr auto kRecover = SkillEffectType::Recover;

class HealSkill final : public FormulaSkill {
 public:
  explicit HealSkill(Formula formula, DamageSubType shownAs = DamageSubType::Normal)
      : FormulaSkill(formula), m_ShownAs(shownAs) {}

 private:
  // Targets comes before Value, as both can draw random numbers. The amount is worked out once
  // from the caster, so all targets are healed alike.
  void Active(const Cast& cast) override {
    const std::vector<int> targets = Targets(cast);
    const int value = Value(cast.caster);
    for (const int target : targets) Heal(cast.caster, target, value, m_ShownAs);
  }

  DamageSubType m_ShownAs;
};

// Takes the same few HP whoever casts it.
class ScratchSkill : public SkillBase {
 protected:
  // Read from the skill itself and not from the caster, which is why the argument has no name.
  int Value(EntityBase&) const override { return intelligenceCoefficient + 3; }

  // Sends the loss of HP straight to combat instead of going through Hit. The value is passed as a
  // positive number, since the change type does the subtracting.
  void Scratch(EntityBase& caster, int targetId, AttributeChangeReason reason) {
    caster.pve->Combat().SendAttributeChangeEvent(targetId, caster.serialId, HP, Value(caster),
                                                  AttributeChangeType::SubtractByValue, std::move(reason));
  }
};

// Scratches the defender alone and gives an empty reason, where the trampling below names the
// skill as its reason.
class ClewNormalItemSkill final : public ScratchSkill {
  void Active(const Cast& cast) override { Scratch(cast.caster, cast.defenderId, {}); }
};

// Goes through everyone in battle and picks the caster's enemies itself, so neither the row's
// target type nor the defender matters.
class TrampleMonsterSkill final : public ScratchSkill {
  void Active(const Cast& cast) override {
    for (const auto& entity : cast.caster.Data().entitiesInBattle) {
      if (EntityHelper::IsEnemy(cast.caster, *entity)) Scratch(cast.caster, entity->serialId, Reason(cast.caster));
    }
  }
};

// Swallows every entity of the listed classes and grows with each. No row can list any, so as yet it eats nothing.
class DevourMonsterSkill final : public ScratchSkill {
  static constexpr int kHpEach = 5;
  static constexpr int kAttackEach = 10;

  // The victims are counted first and the caster grows once at the end: three eaten would give 15
  // HP and 30 attack in two changes. With none eaten no change is sent at all.
  void Active(const Cast& cast) override {
    EntityBase& caster = cast.caster;
    int eaten = 0;
    for (const std::string& type : types) {
      for (const auto& entity : caster.Data().entitiesInBattle) {
        if (entity->ClassName() != type) continue;
        caster.pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Skill, entity->serialId);
        ++eaten;
      }
    }
    if (eaten == 0) return;
    caster.SendChange(HP, AttributeChangeType::AddByValue, kHpEach * eaten, Reason(caster));
    caster.SendChange(Attack, AttributeChangeType::AddByValue, kAttackEach * eaten, Reason(caster));
  }

  std::vector<std::string> types;
};

// An intelligence of 20 and 100 full HP give 50 + 10 = 60 before bonuses.
int SpringWater(SkillMath math) {
  const int intelligence = math.Intelligence();
  return math.Boost(ToInt(2.5 * intelligence + math.HpMax() / 10));
}

// Measures the hero, whoever casts the skill and whoever is healed. No bonuses are asked for, so
// the result is exactly the gap, and 0 at full HP.
int WhatTheHeroLacks(SkillMath math) {
  const auto hero = math.caster.pve->GetHero();
  const int hpMax = hero->GetFinalAttribute(HPMax);
  return hpMax - hero->GetFinalAttribute(HP);
}

template <int kPercent>
int OfMissingHp(SkillMath math) {
  // Full and current HP are both boosted before the subtraction. With 200 and 50 after bonuses, 10
  // percent gives 150 * 10 / 100 = 15. The division rounds down, so a gap of 9 gives nothing at 10
  // percent.
  const int hpMax = math.Boost(HPMax, DamageType::None, kRecover);
  return (hpMax - math.Boost(HP, DamageType::None, kRecover)) * kPercent / 100;
}

template <int kPercent>
int OfCurrentHp(SkillMath math) {
  // Rounded down: at 1 percent a boosted 250 gives 2, and anything from 0 to 99 gives 0.
  return math.Boost(HP, DamageType::Ice, kRecover) * kPercent / 100;
}

template <int kAmount>
int Exactly(SkillMath) {
  // Neither the caster's attributes nor any bonuses are read, so the amount is the same for
  // everyone.
  return kAmount;
}

}  // namespace

void RegisterHealingSkills(SkillRegistry& skills) {
  constexpr auto kAsBlood = DamageSubType::SuckBlood;
  skills.Add<HealSkill>("TreatmentSpringWaterSkill", SpringWater);
  // The factor and the 12 come after the bonuses: a boosted intelligence of 10 gives 4 * 10 + 12 =
  // 52.
  skills.Add<HealSkill>("LayOnHandsSkill",
                        [](SkillMath m) { return 4 * m.Boost(Intelligence, DamageType::Light, kRecover) + 12; });
  skills.Add<HealSkill>("KulTirasHealingStreamTotemAttendantSkill",
                        [](SkillMath m) { return m.Boost(Intelligence, DamageType::Ice, kRecover) + 3; });
  // A tenth of the boosted full HP, rounded down, however much is missing.
  skills.Add<HealSkill>(
      "EquipmentKulTirasOnyxiaBloodTalismanSkill",
      [](SkillMath m) { return m.Boost(HPMax, DamageType::None, kRecover) * 10 / 100; }, kAsBlood);
  skills.Add<HealSkill>("DecorationFaraTreatmentSkill", Exactly<100>);
  skills.Add<HealSkill>("PropKulTirasMomCookingSkill", WhatTheHeroLacks);

  // The number in angle brackets is the percentage of the missing HP, so these heal more the worse
  // off the caster is. The SaberProfessionHelp skills below take theirs from the current HP and do
  // the reverse.
  skills.Add<HealSkill>("SaberProfessionBerserkerRestore4Skill", OfMissingHp<10>, kAsBlood);
  skills.Add<HealSkill>("SaberProfessionBerserkerRestore7Skill", OfMissingHp<20>, kAsBlood);
  skills.Add<HealSkill>("SaberProfessionBerserkerRestore10Skill", OfMissingHp<30>, kAsBlood);
  skills.Add<HealSkill>("SaberProfessionHelpRestoreLifeSkill", OfCurrentHp<1>);
  skills.Add<HealSkill>("SaberProfessionHelpRestoreLife2Skill", OfCurrentHp<2>);
  skills.Add<HealSkill>("SaberProfessionHelpRestoreLife3Skill", OfCurrentHp<3>);
  // Whole HP, not percentages, unlike the rows above.
  skills.Add<HealSkill>("SaberProfessionKillRestoreLifeSkill", Exactly<1>, kAsBlood);
  skills.Add<HealSkill>("SaberProfessionKillRestoreLife2Skill", Exactly<2>, kAsBlood);
  skills.Add<HealSkill>("SaberProfessionKillRestoreLife3Skill", Exactly<3>, kAsBlood);

  skills.Add<ClewNormalItemSkill>("ClewNormalItemSkill");
  skills.Add<TrampleMonsterSkill>("TrampleMonsterSkill");
  skills.Add<DevourMonsterSkill>("DevourMonsterSkill");
}

}  // namespace velmora::pve
