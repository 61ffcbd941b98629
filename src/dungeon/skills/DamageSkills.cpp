// The skills that deal damage: the hero's, the monsters' and the attendants'.
#include "dungeon/Rules.h"
#include "dungeon/effects/States.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;
using DamageType::Arrow, DamageType::Dark, DamageType::Dirt, DamageType::Fire, DamageType::Ice, DamageType::Light,
    DamageType::Normal, DamageType::Scarlet, DamageType::Wind;

// In place of a damage type: whichever the skill's row has.
constexpr DamageType kByRow = DamageType::None;

// A swap, not a shift: with 9 brought forward, {5, 7, 9} becomes {9, 7, 5}. Nothing moves when the
// id is already first or is not in the list.
void MoveToFront(std::vector<int>& targets, int id) {
  if (const int index = IndexOf(targets, id); index > 0) std::swap(targets[0], targets[index]);
}

// One hit of the skill's value on each target.
class HitSkill : public FormulaSkill {
 public:
  explicit HitSkill(Formula formula, DamageType type = kByRow, Shows shows = Shows::Value)
      : FormulaSkill(formula, shows), m_Type(type) {}

 protected:
  // Skills that are given a type at registration ignore the one in their row.
  DamageType HitType() const { return m_Type == kByRow ? damageType() : m_Type; }

  // The step that subclasses replace to deal the hits in their own way. The list is passed by
  // value, so that they can reorder, extend or cut it freely.
  virtual void Strike(const Cast& cast, std::vector<int> targets, int value) {
    for (const int target : targets) Hit(cast, target, HitType(), value);
  }

  void Active(const Cast& cast) override {
    // Kept in a variable of its own so that Targets surely runs before Value. As two arguments of
    // one call their order would be left to the compiler, and with it the order of the random
    // draws.
    std::vector<int> targets = Targets(cast);
    Strike(cast, std::move(targets), Value(cast.caster));
  }

 private:
  DamageType m_Type;
};

// The shape of the elemental spells: 1.5 I + weight * I * I / 400, the second term in whole numbers.
double SpellPower(SkillMath math, int weight) {
  // With an intelligence of 50 and a weight of 9 this is 75 + 22500 / 400 = 75 + 56 = 131.
  const int i = math.Intelligence();
  return 1.5 * i + weight * i * i / 400;
}

// The same with I / 20 rounded down before it is squared.
double CoarseSpellPower(SkillMath math, int weight) {
  // With an intelligence of 50 and a weight of 9 this is 75 + 9 * 2 * 2 = 111, against 131 from
  // SpellPower. Below 20 the second term is 0, and it grows in jumps at each further 20.
  const int i = math.Intelligence();
  return 1.5 * i + weight * (i / 20) * (i / 20);
}

// The target catches fire at once. A hit that then misses puts the last fire out again.
class FireBallSkill final : public HitSkill {
 public:
  FireBallSkill() : HitSkill([](SkillMath m) { return m.Boost(ToInt(SpellPower(m, 1))); }) {}

 private:
  void Strike(const Cast& cast, std::vector<int> targets, int value) override {
    const SkillMath math(*this, cast.caster);
    // Worked out once, before the first hit, so all targets burn for the same amount. It has its
    // own call of Boost, on top of the one behind the value. An intelligence of 60 gives (90 + 9)
    // / 3 = 33 before bonuses.
    const int burn = math.Boost(ToInt(CoarseSpellPower(math, 1) / 3));
    for (const int id : targets) {
      Hit(cast, id, HitType(), value);
      // The target is looked up after its hit and skipped if it has gone. The fire does not wait
      // for OnRealDamage, as the frost of IceConeSkill does.
      if (const auto target = cast.caster.pve->GetEntity(id)) {
        constexpr auto kCode = BuffCodeType::FiringState;
        Inflict(*target, MakeState<FiringState>(*target, kCode, RoundsOf(cast.caster, kCode), burn));
      }
    }
  }
};

class IceConeSkill final : public HitSkill {
 public:
  IceConeSkill()
      : HitSkill([](SkillMath m) { return m.Boost(ToInt(SpellPower(m, 16) * 0.5)); }, Ice, Shows::ValueAndRounds) {}

 private:
  // Freezing hangs on real damage, so a hit that misses freezes no one. The amount of damage does
  // not matter, and the state is made without a value. The rounds are the caster's.
  void OnRealDamage(EntityBase& caster, EntityBase& defender, int) override {
    constexpr auto kCode = BuffCodeType::FrozenStateBuff;
    Inflict(defender, MakeState<FrozenState>(defender, kCode, RoundsOf(caster, kCode)));
  }
};

// Each hit that lands heals the caster.
class DrainingSkill final : public HitSkill {
 public:
  DrainingSkill(Formula damage, DamageType type, Formula heal, DamageSubType shownAs)
      : HitSkill(damage, type), m_Heal(heal), m_ShownAs(shownAs) {}

 private:
  // The heal comes from its own formula and the caster's attributes, not from the damage dealt, so
  // a strong defence does not shrink it. It is worked out anew for each landing hit: three targets
  // hit means three heals, each asking for its bonuses again.
  void OnRealDamage(EntityBase& caster, EntityBase&, int) override {
    Heal(caster, caster.serialId, m_Heal({*this, caster}), m_ShownAs);
  }

  std::string GetDesc(EntityBase& caster) const override {
    // Taken before the heal, in a statement of its own. Both formulas can draw random numbers, and
    // the order of arguments within one call is not fixed.
    const int damage = Value(caster);
    return config().Des.GetString(damage, m_Heal({*this, caster}));
  }

  Formula m_Heal;
  DamageSubType m_ShownAs;
};

// Has an effect of its own, and may hit those twice as hard who are in a certain state.
class AreaSkill final : public HitSkill {
 public:
  enum class Effect { OverTheBoard, OnTheCaster };
  using Weakness = bool (*)(const EntityBase&);

  // Without a weakness no target is hit twice as hard.
  AreaSkill(Formula formula, DamageType type, Effect effect, Weakness weakness = nullptr)
      : HitSkill(formula, type), m_Effect(effect), m_Weakness(weakness) {}

 private:
  void Strike(const Cast& cast, std::vector<int> targets, int value) override {
    Pve& pve = *cast.caster.pve;
    for (const int id : targets) {
      const auto target = pve.GetEntity(id);
      // The state is tested just before the hit, target by target. A target that can no longer be
      // found still goes to Hit, with the plain value.
      Hit(cast, id, HitType(), m_Weakness && target && m_Weakness(*target) ? 2 * value : value);
    }
    // The caster plays its own effect; one over the whole board is the run's.
    const int player = m_Effect == Effect::OnTheCaster ? cast.caster.serialId : pve.serialId;
    // Played once per cast, after the hits, and even when the list of targets was empty.
    pve.Notices().PlayEffect(player, player, config().AttackEff);
  }

  Effect m_Effect;
  Weakness m_Weakness;
};

// The value is for one meteor. An intelligence of 40 gives (60 + 36) / 5 + 1, about 20, so a
// target faces some 100 in all before bonuses.
class MeteorSwarmSkill final : public HitSkill {
 public:
  MeteorSwarmSkill() : HitSkill([](SkillMath m) { return m.Boost(ToInt(SpellPower(m, 9) / 5 + 1)); }) {}

 private:
  static constexpr int kMeteorsPerTarget = 5;

  void Strike(const Cast& cast, std::vector<int> targets, int value) override {
    for (const int target : targets) {
      // One target takes all its meteors before the next is struck, where a VolleySkill goes round
      // the targets.
      for (int i = 0; i < kMeteorsPerTarget; ++i) Hit(cast, target, HitType(), value);
    }
  }
};

// A fixed number of hits, dealt round the targets from the defender on.
class VolleySkill : public HitSkill {
 public:
  VolleySkill(Formula formula, int hits) : HitSkill(formula), m_Hits(hits) {}

 protected:
  // Five hits on two targets give the defender the first, third and fifth. The test for an empty
  // list also keeps the remainder below from dividing by zero.
  void Strike(const Cast& cast, std::vector<int> targets, int value) override {
    MoveToFront(targets, cast.defenderId);
    for (int i = 0; i < m_Hits && !targets.empty(); ++i)
      Hit(cast, targets[i % targets.size()], HitType(), value, isAppendSkill);
  }

  std::string GetDesc(EntityBase& caster) const override { return config().Des.GetString(m_Hits, Value(caster)); }

  int m_Hits;
};

// Its description goes past VolleySkill's, which puts the number of hits before the value, and
// back to the one for the value alone.
class LightningBallSkill final : public VolleySkill {
 public:
  LightningBallSkill() : VolleySkill([](SkillMath m) { return m.Boost(Intelligence); }, 5) {}

 private:
  std::string GetDesc(EntityBase& caster) const override { return HitSkill::GetDesc(caster); }
};

// The first hit is the defender's, and so is any for which there is no other target.
class SparkSkill final : public VolleySkill {
 public:
  // The bonuses follow the row's damage type, and so does the hit, as no type is passed on to
  // HitSkill.
  explicit SparkSkill(int hits) : VolleySkill([](SkillMath m) { return m.Boost(Attack, m.RowType()); }, hits) {}

 private:
  void Strike(const Cast& cast, std::vector<int> targets, int value) override {
    // The defender is put in front without asking whether the list holds it already. With three
    // hits, no targets become {d, d, d}, one target a becomes {d, a, d}, and of a, b and c the
    // last is cut off: {d, a, b}.
    targets.insert(targets.begin(), cast.defenderId);
    targets.resize(m_Hits, cast.defenderId);
    for (const int target : targets) Hit(cast, target, HitType(), value, isAppendSkill);
    // Once per cast, after all the hits, and just for rows that name a sound.
    if (config().AttackMusic > 0) cast.caster.pve->FireEvent(PlayMusicEvent{skillTableId, true});
  }
};

// Leaps from the defender to two more, losing a fifth each time. No trait can widen it.
class LightningChainSkill final : public FormulaSkill {
 public:
  // The bonuses are those of Wind, although the hits below are of type Arrow. A boosted
  // intelligence of 97 gives (5820 + 180) / 100 = 60.
  LightningChainSkill() : FormulaSkill([](SkillMath m) { return (m.Boost(Intelligence, Wind) * 60 + 180) / 100; }) {}

 private:
  void Active(const Cast& cast) override {
    constexpr int kLinks = 3;
    // Asks the selector directly instead of Targets, which is where widening traits come in.
    auto targets = TargetSelector::GetTargets(*cast.caster.pve, targetType(), cast.caster.serialId, cast.defenderId);
    MoveToFront(targets, cast.defenderId);
    const int value = Value(cast.caster);
    // The links carry 100, 80 and 64 percent. From a value of 60 they deal 60, 48 and 38, each
    // rounded down from the full value and not from the link before. With fewer than three targets
    // the chain ends early.
    for (int i = 0, percent = 100; i < std::min(kLinks, CountOf(targets)); ++i, percent = percent * 80 / 100) {
      Hit(cast, targets[i], Arrow, value * percent / 100);
    }
  }
};

// The boss attacks the hero and throws its lightning, and then every ordinary monster attacks too.
class Boss2LightningBallSkill final : public FormulaSkill {
 public:
  Boss2LightningBallSkill() : FormulaSkill([](SkillMath m) { return m.Boost(Attack, Light); }, Shows::TargetAndValue) {}

 private:
  // The order is part of the skill: the boss's base attack, then its lightning, then the other
  // monsters. The hero is the aim throughout, whatever defender the cast names.
  void Active(const Cast& cast) override {
    EntityBase& boss = cast.caster;
    Pve& pve = *boss.pve;
    const int heroId = pve.GetHeroSerialId();
    pve.Combat().SendUseSkillEvent(boss.serialId, heroId, kBaseAttackSkillId, SkillSource::Monster, -1);

    // A cast of its own, so that the choice of targets starts from the hero and not from the
    // original defender.
    const Cast lightning{boss, heroId, isAppendSkill};
    std::vector<int> targets = Targets(lightning);
    const int value = Value(boss);
    MoveToFront(targets, heroId);
    // One target at most is struck: the hero if the list holds it, otherwise whoever comes first.
    // The value has been asked for even if the list is empty, so the draws are made either way.
    if (!targets.empty()) Hit(lightning, targets.front(), damageType(), value);

    for (const auto& monster : EntityHelper::GetMonstersInBattle(boss.Data())) {
      // The boss has already attacked above and must not do so again; monsters of other types stay
      // out of it.
      if (monster == &boss || monster->GetMonsterType() != MonsterType::Normal) continue;
      pve.Combat().SendUseSkillEvent(monster->serialId, heroId, kBaseAttackSkillId, SkillSource::Monster, -1, true);
    }
  }
};

// The caster's attack with the bonuses of one damage type, which need not be the type of the hit.
template <DamageType kBonuses, int kTimes = 1, int kPlus = 0>
int AttackAs(SkillMath math) {
  // The plus comes after both the bonuses and the factor. With a boosted attack of 10, <Fire, 3>
  // gives 30, <Arrow, 1, 3> gives 13 and <Fire, 1, 99999> gives 100009.
  return kTimes * math.Boost(Attack, kBonuses) + kPlus;
}

void RegisterHeroSkills(SkillRegistry& skills) {
  using Effect = AreaSkill::Effect;
  skills.Add<HitSkill>("BaseAttackSkill", AttackAs<Normal>, Normal);
  skills.Add<HitSkill>("BigWindmillSkill", [](SkillMath m) { return m.Boost(Attack) + 3; });
  skills.Add<HitSkill>("SharpArrowSkill", AttackAs<Arrow, 1, 3>, Arrow);
  skills.Add<HitSkill>("TenThousandArrowsSkill", AttackAs<Arrow, 1, 3>, Arrow);
  // The coarse form makes this grow in steps: an intelligence of 40 gives 60 + 25 * 4 = 160 before
  // bonuses, and 59 adds no more than the 1.5 per point.
  skills.Add<HitSkill>(
      "StarFallSkill", [](SkillMath m) { return m.Boost(ToInt(CoarseSpellPower(m, 25))); }, Dirt);
  skills.Add<HitSkill>(
      "PunishmentLightSkill", [](SkillMath m) { return m.Boost(Intelligence, Light) * 2 + 6; }, Light);
  // Pairs with IceConeSkill, whose frost doubles this hit. An intelligence of 40 gives (60 + 36) *
  // 0.5 = 48, and 96 on a frozen target.
  skills.Add<AreaSkill>(
      "SnowStormSkill", [](SkillMath m) { return m.Boost(ToInt(SpellPower(m, 9) * 0.5)); }, Ice, Effect::OverTheBoard,
      EntityHelper::IsEntityHaveState<FrozenState>);
  skills.Add<AreaSkill>(
      "WindBladeSkill", [](SkillMath m) { return m.Boost(ToInt(SpellPower(m, 4) * 0.5)); }, Wind, Effect::OverTheBoard);
  // The heal is four times the damage formula: a boosted attack of 97 gives 20 damage and 80 HP
  // for each landing hit. ToSacrificeSkill keeps the same ratio with intelligence.
  skills.Add<DrainingSkill>(
      "BloodthirstyToothSkill", [](SkillMath m) { return (m.Boost(Attack, Scarlet) * 20 + 60) / 100; }, Scarlet,
      [](SkillMath m) { return (m.Boost(Attack, Scarlet) * 80 + 240) / 100; }, DamageSubType::SuckBlood);
  skills.Add<DrainingSkill>(
      "ToSacrificeSkill", [](SkillMath m) { return (m.Boost(Intelligence, Dark) * 40 + 120) / 100; }, Dark,
      [](SkillMath m) { return (m.Boost(Intelligence, Dark) * 160 + 480) / 100; }, DamageSubType::Normal);
  skills.Add<FireBallSkill>("FireBallSkill");
  skills.Add<IceConeSkill>("IceConeSkill");
  skills.Add<MeteorSwarmSkill>("MeteorSwarmSkill");
  skills.Add<LightningChainSkill>("LightningChainSkill");
  skills.Add<LightningBallSkill>("LightningBallSkill");
  skills.Add<SparkSkill>("LightningBall2Skill", 2);
  skills.Add<SparkSkill>("LightningBall3Skill", 3);
}

// The table holds the skills that differ in formula and type alone. The bonuses and the hit can be
// of different types: the sharp arrows hit as Arrow with the bonuses of Normal. With kByRow the
// hit follows the row, while the formula keeps its own type.
void RegisterMonsterSkills(SkillRegistry& skills) {
  struct Plain {
    const char* name;
    Formula formula;
    DamageType type;
  };
  static constexpr Plain kPlain[] = {
      {"MonsterFireBallSkill", AttackAs<Fire>, kByRow},
      {"MSMageFireBallSkill", AttackAs<Fire>, kByRow},
      {"KulTirasMonster6Skill", AttackAs<Fire>, kByRow},
      {"KulTirasBoss2DeepBreathingSkill", AttackAs<Fire>, kByRow},
      {"BootyBaySijidaoFireBallSkill", AttackAs<Fire, 3>, kByRow},
      {"KulTirasMonsterEggDeathSkill", AttackAs<Fire, 1, 99999>, kByRow},
      {"MonsterIceBallSkill", AttackAs<Ice>, kByRow},
      {"Monster3xDamageSkill", AttackAs<Ice, 3>, kByRow},
      {"Boss1FrostNovaAOESkill", AttackAs<Ice>, Ice},
      {"KulTirasBoss1AoeSkill", AttackAs<Fire>, Fire},
      {"KulTirasBoss3AoeSkill", AttackAs<Fire>, Fire},
      {"KulTirasMonsterEggAoeSkill", AttackAs<Fire>, Fire},
      {"MonsterSharpArrowSkill", AttackAs<Normal>, Arrow},
      {"PirateChefSharpArrowSkill", AttackAs<Normal>, Arrow},
      {"GoblinSharpArrowSkill", AttackAs<Normal>, Arrow},
      {"MonsterFireEyeAOESkill", [](SkillMath m) { return m.Boost(HPBeforeDie, Ice); }, Ice},
  };
  for (const Plain& skill : kPlain) skills.Add<HitSkill>(skill.name, skill.formula, skill.type, Shows::TargetAndValue);
  // Left out of the table because its description shows the value without the target.
  skills.Add<HitSkill>("SindhPoluffermosBaseAttackSkill", AttackAs<Normal, 3>, Normal);
  skills.Add<VolleySkill>("Boss3LightningBallSkill", AttackAs<Light>, 6);
  skills.Add<VolleySkill>("KulTirasMonsterQuenchedSwordSkill", AttackAs<Light>, 4);
  // With a single hit the list is cut to the defender, whatever other targets were found.
  skills.Add<SparkSkill>("ScarabLightningBallSkill", 1);
  skills.Add<Boss2LightningBallSkill>("Boss2LightningBallSkill");
}

}  // namespace

void RegisterDamageSkills(SkillRegistry& skills) {
  RegisterHeroSkills(skills);
  RegisterMonsterSkills(skills);
  constexpr auto kOnCaster = AreaSkill::Effect::OnTheCaster;
  // Pairs with FireBallSkill: a target that is on fire is hit twice as hard. The totem below names
  // no weakness and hits everyone alike.
  skills.Add<AreaSkill>("FireElementalAttendantFireAOESkill", AttackAs<Fire>, Fire, kOnCaster,
                        EntityHelper::IsEntityHaveState<FiringState>);
  skills.Add<AreaSkill>("KulTirasLavaSpoutTotemAttendantSkill", AttackAs<Fire>, Fire, kOnCaster);
  skills.Add<HitSkill>("ProfessionHelperAttendantFireBallSkill", [](SkillMath m) { return m.Boost(Attack); });
}

}  // namespace velmora::pve
