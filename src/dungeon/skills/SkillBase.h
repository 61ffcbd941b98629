#pragma once

#include <string>
#include <vector>

#include "base/Registry.h"
#include "dungeon/effects/BuffBase.h"

namespace velmora {
struct DRPveskill;
}

namespace velmora::pve {

// One cast of a DRPveskill row, or one description of it. The row names the class; the class has the formulas.
// A skill acts only by queueing events, which keep it alive until they are handled.
class SkillBase : public Trackable {
 public:
  struct Cast {
    EntityBase& caster;
    // The chosen target; 0 or less when there is none.
    int defenderId;
    bool isCounterattack;
  };

  int skillTableId = 0;
  int casterSerialId = 0;
  SkillSource skillSource = SkillSource::None;
  int skillSourceEx = -1;
  bool isAppendSkill = false;
  // Nothing sets it as yet; the skills that add it to their numbers add 0.
  int intelligenceCoefficient = 0;

  // The row must exist.
  void Setup(int casterId, int tableId, SkillSource source, int sourceEx);
  const DRPveskill& config() const;
  DamageType damageType() const;
  SkillEffectType skillEffectType() const;
  TargetType targetType() const;
  // What some monsters' descriptions call their targets; empty for the types without a name.
  std::string targetTypeName() const;

  // Nothing happens when the caster has left the run.
  void Active(Pve& pve, int casterId, int defenderId, bool isCounterattack);
  // For each of the skill's hits that lands.
  virtual void OnRealDamage(EntityBase& /*caster*/, EntityBase& /*defender*/, int /*damage*/) {}
  // A hit that misses takes back the state that the skill added last.
  void SetBuffState(bool isValid);

  // The number that the skill acts with, for this caster as it is now.
  virtual int Value(EntityBase& caster) const = 0;
  virtual std::string GetDesc(EntityBase& caster) const;

 protected:
  virtual void Active(const Cast& cast) = 0;

  std::vector<int> Targets(const Cast& cast);
  void Hit(const Cast& cast, int targetId, DamageType type, int damage, bool appendDamage = false);
  void Heal(EntityBase& caster, int targetId, int amount, DamageSubType shownAs);
  AttributeChangeReason Reason(const EntityBase& caster, DamageSubType shownAs = DamageSubType::Normal);
  // How long a state of this skill lasts on behalf of the entity.
  int RoundsOf(EntityBase& entity, BuffCodeType code) const;
  // The rounds of the row's own buff, without bonuses.
  int PlainRounds() const;
  // Adds the state without an event, and remembers it for SetBuffState.
  void Inflict(EntityBase& target, const Ref<BuffBase>& state);

 private:
  Ref<BuffBase> buffSkill;
};

// The terms in which skills state their numbers.
class SkillMath {
 public:
  SkillMath(const SkillBase& skill, EntityBase& caster) : caster(caster), m_Skill(skill) {}

  EntityBase& caster;

  // The caster's final attributes.
  int Intelligence() const;
  int Attack() const;
  int HpMax() const;

  // The value with the caster's bonuses, for the row's damage type and effect type unless others are given.
  int Boost(int baseValue) const;
  int Boost(AttributeDefine attribute) const;
  int Boost(AttributeDefine attribute, DamageType damageType,
            SkillEffectType effectType = SkillEffectType::Damage) const;
  DamageType RowType() const { return m_Skill.damageType(); }

 private:
  const SkillBase& m_Skill;
};

using Formula = int (*)(SkillMath);

// What a description's placeholders are filled with.
enum class Shows { Value, TargetAndValue, ValueAndRounds };

// A skill whose value is a formula.
class FormulaSkill : public SkillBase {
 public:
  explicit FormulaSkill(Formula formula, Shows shows = Shows::Value) : m_Formula(formula), m_Shows(shows) {}

  int Value(EntityBase& caster) const override { return m_Formula({*this, caster}); }
  std::string GetDesc(EntityBase& caster) const override;

 private:
  Formula m_Formula;
  Shows m_Shows;
};

// The skills by the names that rows know them by. Skills that differ only in numbers share a class.
class SkillRegistry {
 public:
  static const SkillRegistry& Instance();

  template <class Skill, class... Args>
  void Add(std::string_view name, Args... args) {
    m_Skills.Add(name, [=]() -> Ref<SkillBase> { return MakeRef<Skill>(args...); });
  }

  Ref<SkillBase> Create(std::string_view name) const { return m_Skills.Create(name); }
  std::vector<std::string> Names() const { return m_Skills.Names(); }

 private:
  SkillRegistry();

  Registry<SkillBase> m_Skills;
};

void RegisterDamageSkills(SkillRegistry& skills);
void RegisterBuffSkills(SkillRegistry& skills);
void RegisterHealingSkills(SkillRegistry& skills);
void RegisterSummonSkills(SkillRegistry& skills);

}  // namespace velmora::pve
