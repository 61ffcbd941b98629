/*
 * Reads a skill's table row, works out its boosted numbers and turns what it does into combat
 * events. Setup has to come first, because config looks the row up by skillTableId on each call
 * and everything typed or described rests on it. The public Active then finds the caster and hands
 * a Cast to the subclass's own Active, which builds on Targets, Hit, Heal and Inflict. The state
 * left by Inflict stays with the skill, so that SetBuffState can still reach it when the hit is
 * resolved.
 */
#include "dungeon/skills/SkillBase.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

void SkillBase::Setup(int casterId, int tableId, SkillSource source, int sourceEx) {
  casterSerialId = casterId;
  skillTableId = tableId;
  skillSource = source;
  skillSourceEx = sourceEx;
}

const DRPveskill& SkillBase::config() const { return *TableMgr::GetDataRow<DRPveskill>(skillTableId); }

DamageType SkillBase::damageType() const { return static_cast<DamageType>(config().Type); }

SkillEffectType SkillBase::skillEffectType() const { return static_cast<SkillEffectType>(config().SkillEffectType); }

TargetType SkillBase::targetType() const { return static_cast<TargetType>(config().TargetType); }

std::string SkillBase::targetTypeName() const { return EntityHelper::GetTargetTypeName(targetType()); }

void SkillBase::Active(Pve& pve, int casterId, int defenderId, bool isCounterattack) {
  // The braces build a Cast, and that selects the protected virtual overload instead of calling
  // this one again.
  if (const auto caster = pve.GetEntity(casterId)) Active({*caster, defenderId, isCounterattack});
}

void SkillBase::SetBuffState(bool isValid) {
  // A skill that has inflicted nothing has no state to switch, so the call does nothing.
  if (buffSkill) buffSkill->SetValid(isValid);
}

std::string SkillBase::GetDesc(EntityBase& caster) const { return config().Des.GetString(Value(caster)); }

std::vector<int> SkillBase::Targets(const Cast& cast) {
  return GlobalInterfaceHelper::GetSkillTargets(*this, cast.caster, cast.defenderId);
}

void SkillBase::Hit(const Cast& cast, int targetId, DamageType type, int damage, bool appendDamage) {
  cast.caster.pve->Combat().SendDamageEvent(cast.caster.serialId, targetId, type, damage, RefTo(this),
                                            cast.isCounterattack, appendDamage);
}

void SkillBase::Heal(EntityBase& caster, int targetId, int amount, DamageSubType shownAs) {
  caster.pve->Combat().SendAttributeChangeEvent(targetId, caster.serialId, AttributeDefine::HP, amount,
                                                AttributeChangeType::AddByValue, Reason(caster, shownAs));
}

AttributeChangeReason SkillBase::Reason(const EntityBase& caster, DamageSubType shownAs) {
  return AttributeChangeReason::Skill(caster.serialId, RefTo(this), DamageType::None, shownAs, 0);
}

int SkillBase::RoundsOf(EntityBase& entity, BuffCodeType code) const {
  return GlobalInterfaceHelper::GetSkillBuffValidRound(entity, skillTableId, EnumValue(code));
}

int SkillBase::PlainRounds() const {
  // A BuffId of 0 or less means no buff. That case and an id without a DRBuff row both end in 0
  // rounds.
  const auto buff = config().BuffId > 0 ? TableMgr::GetDataRow<DRBuff>(config().BuffId) : nullptr;
  return buff ? buff->RoundNum : 0;
}

void SkillBase::Inflict(EntityBase& target, const Ref<BuffBase>& state) {
  target.Buffs().AddBuff(state);
  buffSkill = state;
}

int SkillMath::Intelligence() const { return caster.GetFinalAttribute(AttributeDefine::Intelligence); }

int SkillMath::Attack() const { return caster.GetFinalAttribute(AttributeDefine::Attack); }

int SkillMath::HpMax() const { return caster.GetFinalAttribute(AttributeDefine::HPMax); }

int SkillMath::Boost(int baseValue) const {
  return EntityHelper::GetSkillEffectAddByPercentFinalValue(caster, baseValue, m_Skill.skillTableId, RowType(),
                                                            m_Skill.skillEffectType(), m_Skill.targetType());
}

int SkillMath::Boost(AttributeDefine attribute) const { return Boost(caster.GetFinalAttribute(attribute)); }

int SkillMath::Boost(AttributeDefine attribute, DamageType damageType, SkillEffectType effectType) const {
  // The target type still comes from the skill's row; only the damage and effect types can be
  // replaced.
  return EntityHelper::GetSkillEffectAddByPercentFinalValue(
      caster, caster.GetFinalAttribute(attribute), m_Skill.skillTableId, damageType, effectType, m_Skill.targetType());
}

std::string FormulaSkill::GetDesc(EntityBase& caster) const {
  switch (m_Shows) {
    // The arguments are positional: the target's name goes first and the number second, so the
    // row's text must be written for that order.
    case Shows::TargetAndValue: return config().Des.GetString(targetTypeName(), Value(caster));
    case Shows::ValueAndRounds: return config().Des.GetString(Value(caster), PlainRounds());
    default: return SkillBase::GetDesc(caster);
  }
}

const SkillRegistry& SkillRegistry::Instance() {
  // Built on the first call, and once only even if several threads arrive together.
  static const SkillRegistry kSkills;
  return kSkills;
}

SkillRegistry::SkillRegistry() {
  // A group of skills can be created by name only if its function is called here.
  RegisterDamageSkills(*this);
  RegisterBuffSkills(*this);
  RegisterHealingSkills(*this);
  RegisterSummonSkills(*this);
}

}  // namespace velmora::pve
