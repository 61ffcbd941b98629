// The skills that put a buff or a state on someone.
#include "dungeon/Rules.h"
#include "dungeon/effects/AttributeEffects.h"
#include "dungeon/effects/States.h"
#include "dungeon/effects/TransferStates.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;
using Code = BuffCodeType;

// Does the same to each target that is still in the run.
class PerTargetSkill : public FormulaSkill {
 public:
  using FormulaSkill::FormulaSkill;

 private:
  virtual void Affect(EntityBase& caster, EntityBase& target, int value) = 0;

  // Targets is asked before Value, and both can draw random numbers, so swapping the two lines
  // would change what later draws give. The value is worked out once from the caster and shared by
  // the whole cast. Each id is looked up just before its turn, so a target that an earlier Affect
  // took out of the run is skipped.
  void Active(const Cast& cast) final {
    const std::vector<int> targets = Targets(cast);
    const int value = Value(cast.caster);
    for (const int id : targets) {
      if (const auto target = cast.caster.pve->GetEntity(id)) Affect(cast.caster, *target, value);
    }
  }
};

// A timed bonus to one attribute.
class BonusSkill : public PerTargetSkill {
 public:
  // Fixed at registration: Intelligence for ArcaneIntellectSkill, Attack for WerwolfPotionsSkill.
  // The value and its bonuses come from the caster, while the buff is created on the target.
  BonusSkill(Formula formula, AttributeDefine attribute)
      : PerTargetSkill(formula, Shows::ValueAndRounds), m_Attribute(attribute) {}

 protected:
  void Affect(EntityBase&, EntityBase& target, int value) override {
    const auto buff = AttributeAddByValueBuff::Create(target, config().BuffId, m_Attribute, value, skillTableId);
    target.pve->FireEvent(AddBuffEvent{target.serialId, {buff}});
  }

 private:
  AttributeDefine m_Attribute;
};

// A second cast renews the rounds and keeps the value.
class ArcaneIntellectSkill final : public BonusSkill {
 public:
  // With an intelligence of 20 the formula gives 0.3 * 20 + 4 = 10 before bonuses.
  ArcaneIntellectSkill()
      : BonusSkill([](SkillMath m) { return m.Boost(ToInt(0.3 * m.Intelligence() + 4)); }, Intelligence) {}

 private:
  void Affect(EntityBase& caster, EntityBase& target, int value) override {
    // The held buff is found by its row, config().BuffId. The new value has already been worked
    // out in Active by then and is dropped here, so a renewal makes the same random draws as a
    // first cast.
    if (const auto held = EntityHelper::GetEntityBuffByTableId<AttributeAddByValueBuff>(target, config().BuffId)) {
      held->ResetRound(target, skillTableId);
    } else {
      // The call names BonusSkill outright; a plain Affect would come back to this override and
      // never end.
      BonusSkill::Affect(caster, target, value);
    }
  }
};

// Raises the chance of a critical hit and its cap alike. The two buffs share a row, so the second is refused, and acts
// all the same.
class CritBuffSkill final : public PerTargetSkill {
 public:
  explicit CritBuffSkill(Formula formula) : PerTargetSkill(formula, Shows::ValueAndRounds) {}

 private:
  // The cap is raised by the same amount as the rate, so that a target already at its cap still
  // gains from the buff. Both go out in one event.
  void Affect(EntityBase&, EntityBase& target, int value) override {
    const auto rate = AttributeAddByValueBuff::Create(target, config().BuffId, CritRate, value, 0);
    const auto cap = AttributeAddByValueBuff::Create(target, config().BuffId, CritRateMax, value, 0);
    // Set before the event goes out. Both buffs carry the same number, and the rate's description
    // is enough to tell it.
    cap->showDesc = false;
    target.pve->FireEvent(AddBuffEvent{target.serialId, {cap, rate}});
  }
};

// One skill for the many states that differ just in class, code and formula. The rounds are read
// from the caster, unlike CollapseSkill, which reads them from the defender.
template <class State>
class StateSkill final : public PerTargetSkill {
 public:
  StateSkill(Code code, Formula formula, Shows shows = Shows::Value) : PerTargetSkill(formula, shows), m_Code(code) {}

 private:
  static constexpr bool kRevives = std::is_same_v<State, ResurrectionState>;
  // A revival and a life shield are made with 0 rounds, and RoundsOf is not asked for them. Being
  // compile-time constants, the two flags also settle the choices in Affect for each State.
  static constexpr bool kCountsRounds = !kRevives && !std::is_same_v<State, LifeShieldSkillState>;

  void Affect(EntityBase& caster, EntityBase& target, int value) override {
    const auto state = MakeState<State>(target, m_Code, kCountsRounds ? RoundsOf(caster, m_Code) : 0, value);
    // The cloud belongs to the row its caster stands in, not to the target's. The test has to be
    // `if constexpr`, since the other states need not have an m_Row for this to compile.
    if constexpr (std::is_same_v<State, PoisonCloudState>) state->m_Row = caster.entityPosition.row;
    // A revival is never made infective.
    target.pve->Board().SendAddBuffEvent(target.serialId, state, kRevives ? 0 : skillTableId);
  }

  Code m_Code;
};

// Always on the defender, whose own traits lengthen it.
class CollapseSkill final : public FormulaSkill {
 public:
  // The limit of 200 is set before the bonuses, so Boost can still carry the value past it. An
  // intelligence of 100 gives 140; from 160 on the base stays at 200.
  CollapseSkill()
      : FormulaSkill([](SkillMath m) { return m.Boost(std::min(m.Intelligence() + 40, 200)); }, Shows::ValueAndRounds) {
  }

 private:
  // Targets is not asked, so neither the row's target type nor a widening trait has a say here. A
  // defender that has left the run ends the cast before anything is drawn for the value.
  void Active(const Cast& cast) override {
    const auto defender = cast.caster.pve->GetEntity(cast.defenderId);
    if (!defender) return;
    // The rounds come from the defender but the value from the caster. Passing the caster here
    // would lose the defender's own lengthening traits.
    const int rounds = RoundsOf(*defender, Code::CollapseState);
    const auto state = MakeState<CollapseState>(*defender, Code::CollapseState, rounds, Value(cast.caster));
    defender->pve->Board().SendAddBuffEvent(defender->serialId, state, skillTableId);
  }
};

// Always on the caster.
class DestroySwordSkill final : public FormulaSkill {
 public:
  // An intelligence of 50 gives 2.6 * 50 + 20 = 150 before bonuses.
  DestroySwordSkill()
      : FormulaSkill([](SkillMath m) { return m.Boost(ToInt(2.6 * m.Intelligence() + 20)); }, Shows::ValueAndRounds) {}

 private:
  // The rounds are this row's, whichever row is cast.
  static constexpr int kScrollSkillId = 10104;

  void Active(const Cast& cast) override {
    EntityBase& caster = cast.caster;
    const int rounds =
        GlobalInterfaceHelper::GetSkillBuffValidRound(caster, kScrollSkillId, EnumValue(Code::FirstStrikeState));
    // The last argument is 0 where most skills here pass skillTableId, just as StateSkill does for
    // a revival.
    caster.pve->Board().SendAddBuffEvent(
        caster.serialId, MakeState<FirstStrikeState>(caster, Code::FirstStrikeState, rounds, Value(caster)), 0);
  }
};

// The state sits on the caster and remembers the defender by id. The 3 is added after the bonuses,
// so they do not enlarge it.
class SpellStealSkill final : public FormulaSkill {
 public:
  SpellStealSkill() : FormulaSkill([](SkillMath m) { return m.Boost(Attack, DamageType::Arrow) + 3; }) {}

 private:
  void Active(const Cast& cast) override {
    EntityBase& caster = cast.caster;
    // Only for the draws of the traits that widen skills.
    Targets(cast);
    // The formula's result is handed to the state as its value.
    const int count = Value(caster);
    const auto state =
        MakeState<SpellStealState>(caster, Code::SpellStealState, RoundsOf(caster, Code::SpellStealState), count);
    // Has to be filled in before the state is sent. The defender is not looked up, so the id is
    // stored even if that entity has already gone.
    state->m_TargetSerialId = cast.defenderId;
    caster.pve->Board().SendAddBuffEvent(caster.serialId, state, skillTableId);
  }
};

// Lends the hero attack for the rest of the row, whoever casts it.
class ChangeAttributeSpecialScrollSkill final : public FormulaSkill {
 public:
  ChangeAttributeSpecialScrollSkill()
      : FormulaSkill([](SkillMath m) { return m.Boost(std::min(m.Intelligence() + 40, 200)); }) {}

 private:
  // Everything is read from the hero: the intelligence behind the value, the bonuses, the rounds
  // and the row. A caster other than the hero adds nothing of its own.
  void Active(const Cast& cast) override {
    constexpr Code kCode = Code::ChangeAttributeSpecialState;
    const auto hero = cast.caster.pve->GetHero();
    const int value = Value(*hero);
    // The attack is added here, by the skill, and not through the state. The state below is given
    // the same value and the current row, so the two numbers must stay equal.
    hero->SendChange(Attack, AttributeChangeType::AddByValue, value,
                     AttributeChangeReason::Buff(hero->serialId, config().BuffId));
    const auto loan = MakeState<ChangeAttributeSpecialState>(*hero, kCode, RoundsOf(*hero, kCode), value);
    loan->m_Row = hero->Data().currentRow;
    hero->pve->Board().SendAddBuffEvent(hero->serialId, loan, skillTableId);
  }
};

// The bonuses go in before the curve, so for a power of 0 or more the result stays below 100
// however large they are. A power of 15 gives 1500 / 30 = 50, and 45 gives 4500 / 60 = 75.
int DenseFog(SkillMath math) {
  const int power = math.Boost(Intelligence, DamageType::Arrow);
  return DivideOrZero(power * 100, power + 15);
}

// The base is at most half of the full HP, and bonuses come on top of that. With 100 HP, an
// intelligence of 40 gives 4000 / 200 + 10 = 30, while 100 would give 60 and is cut to 50.
int Resurrection(SkillMath math) {
  const int hpMax = math.HpMax();
  return math.Boost(std::min(hpMax * math.Intelligence() / 200 + 10, hpMax / 2));
}

// An intelligence of 10 and an attack of 30 give 8 + 10 = 18 before bonuses.
int Plague(SkillMath math) {
  const int intelligence = math.Intelligence();
  return math.Boost(ToInt(0.8 * intelligence + math.Attack() / 3));
}

// An intelligence of 10 and 100 full HP give 70 + 20 = 90 before bonuses.
int LifeShield(SkillMath math) {
  const int intelligence = math.Intelligence();
  return math.Boost(7 * intelligence + math.HpMax() / 5);
}

int TwiceIntelligence(SkillMath math) { return math.Boost(2 * math.Intelligence()); }

int Poison(SkillMath math) { return math.Boost(Attack, DamageType::Ice); }

// The bonuses change nothing, but asking for them can draw random numbers.
template <int kPercent>
int FixedShield(SkillMath math) {
  math.Boost(Attack);
  return kPercent;
}

}  // namespace

// What follows a name is passed on to the constructor of the skill class, so its order must match
// that constructor.
void RegisterBuffSkills(SkillRegistry& skills) {
  skills.Add<ArcaneIntellectSkill>("ArcaneIntellectSkill");
  // A plain BonusSkill, so a second cast creates another buff and does not look for one to renew.
  // An intelligence of 10 gives 17 before bonuses.
  skills.Add<BonusSkill>(
      "WerwolfPotionsSkill", [](SkillMath m) { return m.Boost(ToInt(1.3 * m.Intelligence() + 4)); }, Attack);
  // The base stops at 100, reached with an intelligence of 50. The prop on the next line gives a
  // flat 100 and never asks for bonuses, so none can raise it.
  skills.Add<CritBuffSkill>("CritBuffSkill", [](SkillMath m) { return m.Boost(std::min(m.Intelligence() + 50, 100)); });
  skills.Add<CritBuffSkill>("PropKulTirasKulTirasHeadOfOnyxiaCritBuffSkill", [](SkillMath) { return 100; });
  skills.Add<CollapseSkill>("CollapseSkill");
  skills.Add<DestroySwordSkill>("DestroySwordSkill");
  skills.Add<SpellStealSkill>("SpellStealSkill");
  skills.Add<ChangeAttributeSpecialScrollSkill>("ChangeAttributeSpecialScrollSkill");

  skills.Add<StateSkill<ChangingSheepState>>("ChangingSheepSkill", Code::ChangingSheepState,
                                             [](SkillMath m) { return m.Boost(85); });
  skills.Add<StateSkill<DamnationState>>("DamnationSkill", Code::DamnationState,
                                         [](SkillMath m) { return m.Boost(ToInt(0.6 * m.Intelligence() + 4)); });
  skills.Add<StateSkill<DenseFogState>>("DenseFogSkill", Code::DenseFogState, DenseFog);
  skills.Add<StateSkill<EnchantmentState>>("EnchantmentSkill", Code::EnchantmentState, TwiceIntelligence);
  skills.Add<StateSkill<LifeLinkState>>("LifeLinkSkill", Code::LifeLinkState, TwiceIntelligence);
  skills.Add<StateSkill<LifeShieldSkillState>>("LifeShieldSkill", Code::LifeShieldSkillState, LifeShield);
  skills.Add<StateSkill<PlagueState>>("PlagueSkill", Code::PlagueState, Plague);
  skills.Add<StateSkill<ResurrectionState>>("ResurrectionSkill", Code::ResurrectionState, Resurrection);
  // Half the intelligence, rounded down, plus 30, and at most 65 before bonuses: 41 gives 20 + 30
  // = 50, and from 70 on the base stays at 65.
  skills.Add<StateSkill<ReducedState>>("ReducedShieldSkill", Code::ReducedShieldBuff, [](SkillMath m) {
    return m.Boost(std::min(m.Intelligence() * 100 / 200 + 30, 65));
  });

  skills.Add<StateSkill<ReducedState>>("KulTirasBoss1ReducedShieldSkill", Code::ReducedShieldBuff, FixedShield<30>);
  skills.Add<StateSkill<ReducedState>>("MSKinghtReducedshieldSkill", Code::ReducedShieldBuff, FixedShield<40>);
  skills.Add<StateSkill<PoisonCloudState>>("MonsterMummyDieSkill", Code::PoisonCloudState, Poison,
                                           Shows::ValueAndRounds);
  skills.Add<StateSkill<PoisonCloudState>>("JungleSnakeMummyDieSkill", Code::PoisonCloudState, Poison,
                                           Shows::ValueAndRounds);
  skills.Add<StateSkill<KulTirasBoss3AddAttackBuff>>(
      "KulTirasBoss3BloodLloweringBuffSkill", Code::KulTirasBoss3AddAttackBuff,
      [](SkillMath m) { return m.Boost(Attack); }, Shows::ValueAndRounds);
}

}  // namespace velmora::pve
