// Skill uses, hits, attribute changes and death.
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// The hero's spells and arrows always find their mark.
bool IsDodge(Pve& pve, EntityBase& attacker, EntityBase& defender, DamageType type) {
  if (attacker.IsHero() && type != DamageType::Normal) return false;
  int chance = attacker.GetFinalAttribute(HitRate);
  chance += attacker.GetFinalAttribute(DodgeIgnoreRate);
  chance -= defender.GetFinalAttribute(DodgeRate);
  return !pve.CompareValue2RandomRate(Clamp(chance, 0, 100));
}

bool IsCritical(Pve& pve, EntityBase& attacker) {
  const int rate = attacker.GetFinalAttribute(CritRate);
  return pve.CompareValue2RandomRate(std::min(rate, attacker.GetFinalAttribute(CritRateMax)));
}

int DamagePoints(EntityBase& attacker, const SkillBase& skill) {
  const SkillType type = EntityHelper::GetSkillType(skill.damageType());
  if (type == SkillType::None) return 0;
  return attacker.GetFinalAttribute(type == SkillType::Magic ? MagicDamageAddByValue : PhysicalDamageAddByValue);
}

// The percentage of a hit that the defender's resistances let through.
int ResistanceFactor(EntityBase& attacker, EntityBase& defender, const SkillBase& skill) {
  const auto* school = EntityHelper::GetDamageSchool(skill.damageType());
  if (!school) return 100 - defender.GetFinalAttribute(AllDamageSubtractByPercent);
  const bool magic = school->skillType == SkillType::Magic;
  int factor = 100 + attacker.GetFinalAttribute(magic ? MagicResistanceIgnoreRate : PhysicalResistanceIgnoreRate);
  factor -= defender.GetFinalAttribute(AllDamageSubtractByPercent);
  factor -= defender.GetFinalAttribute(magic ? MagicDamageSubtractByPercent : PhysicalDamageSubtractByPercent);
  return factor - defender.GetFinalAttribute(school->resistance);
}

// Heals and coins grow with the receiver's bonuses.
int AdjustedValue(EntityBase& target, const AttributeChangeEvent& event) {
  if (event.attributeChangeType != AttributeChangeType::AddByValue) return event.value;
  if (event.attributeDefine == HP) return target.GetFinalAttribute(CureEffectAddByPercent, event.value);
  if (event.attributeDefine == AncientCoins)
    return EntityHelper::GetAncientCoinsByExplorationPoint(target, event.value);
  return event.value;
}

}  // namespace

void Pve::OnUseSkillEvent(UseSkillEvent& event) {
  const auto caster = GetEntity(event.casterSerialId);
  if (!caster) return;
  if (hooks.AnyAnswers(false, &ICanSingleEntityStartRound::CanSingleEntityStartRound, *caster, event)) {
    return PveLog::Warning("{0} 无法使用技能 {1} {2}", *caster, event.skillTableId, event.skillSource);
  }
  const auto skill = EntityHelper::CreateSkill(event.casterSerialId, event.skillTableId, event.skillSource,
                                               event.skillSourceEx, event.isAppendSkill);
  if (!skill) return;
  skill->Active(*this, event.casterSerialId, event.denfenderSerialId, event.isCounterAttack);
  if (const auto defender = GetEntity(event.denfenderSerialId)) {
    PveLog::Warning("{0} 对 {1}使用技能 {2} {3}", *caster, *defender, event.skillTableId, skill->config().Codetype);
  } else {
    PveLog::Warning("{0} 使用技能 {1} {2}", *caster, event.skillTableId, skill->config().Codetype);
  }

  if (event.skillSource == SkillSource::Scroll && caster->IsHero() &&
      skill->skillEffectType() == SkillEffectType::Damage) {
    pveData->globalDictionary[PveDefine::Hero_LastDamageSkill] = event.skillTableId;
  }
  hooks.Call(&IAfterUseSkill::AfterUseSkill, *caster, *skill, event.denfenderSerialId, event.isCounterAttack);
}

void Pve::OnDamageEvent(DamageEvent& hit) {
  const auto caster = GetEntity(hit.casterSerialId);
  const auto defender = GetEntity(hit.defenderSerialId);
  if (!caster || !defender) return;

  snapshots.BuildAttributesBefore();
  hooks.Call(&IDragonKillingTraitAddDamage::DragonKillingTraitAddDamage, *caster, hit);
  hooks.Call(&IBloodSuckingTraitRecoverHp::BloodSuckingTraitRecoverHp, *caster);
  const DamageSubType outcome = ResolveHit(*caster, *defender, hit);

  const auto loseHp = [&](AttributeChangeReason reason) {
    SendAttributeChangeEvent(defender->serialId, caster->serialId, HP, hit.damage, AttributeChangeType::SubtractByValue,
                             std::move(reason));
  };
  if (hit.skill && (hit.traitType == TraitType::Immortality || hit.damage >= 0)) {
    if (outcome == DamageSubType::Dodge) hit.skill->SetBuffState(false);
    loseHp(AttributeChangeReason::Skill(caster->serialId, hit.skill, hit.damageType, outcome, defender->serialId));
  }
  if (hit.isAntiInjury) loseHp(AttributeChangeReason::Damage());
  hooks.Call(&IAttackAbsorbedDamageTurnHp::AttackAbsorbedDamageTurnHp, *caster, hit);
  snapshots.BuildAttributesAfter(AttributeChangeReason::Damage());

  if (defender->IsHero() && !hit.isAntiInjury && EntityHelper::CanReflectDamage(*defender)) {
    hooks.Call(&IShieldAntiInjuryTrait::AntiInjury, *caster, hit.damage);
  }
}

// Draws for the dodge if there can be one, for the block always, and for a critical hit if the hit landed.
DamageSubType Pve::ResolveHit(EntityBase& caster, EntityBase& defender, DamageEvent& hit) {
  const bool dodged = IsDodge(*this, caster, defender, hit.damageType);
  const bool blocked = CompareValue2RandomRate(defender.GetFinalAttribute(BlockRate));
  if (dodged || blocked) {
    hit.damage = 0;
    return DamageSubType::Dodge;
  }

  const int points = hit.skill ? DamagePoints(caster, *hit.skill) : 0;
  const bool critical = IsCritical(*this, caster);
  const int64_t critFactor = critical ? caster.GetFinalAttribute(Crit) : 100;
  // A hit without a skill, which only a shield's reflection is, keeps 1 percent.
  const int resistance = hit.skill ? ResistanceFactor(caster, defender, *hit.skill) : 1;
  const int64_t amount = critFactor * (hit.damage + points) * resistance / PveDefine::PercentDefineSqrt;
  hit.damage = std::max(1, static_cast<int>(amount));
  PveLog::Info("伤害事件：{0} 对 {1} 造成伤害 {2}", caster, defender, hit.damage);

  hooks.Call(&IBeforeDamage::BeforeDamage, defender, hit);
  if (hit.skill) hit.skill->OnRealDamage(caster, defender, hit.damage);
  hooks.Call(&IAfterDamage::AfterDamage, defender, hit);
  return critical ? DamageSubType::Crit : DamageSubType::Normal;
}

void Pve::OnAttributeChangeEvent(AttributeChangeEvent& event) {
  using enum AttributeChangeType;
  const auto target = GetEntity(event.serialId);
  if (!target || !target->InBattle()) return;
  const AttributeDefine attribute = event.attributeDefine;
  const AttributeChangeType type = event.attributeChangeType;
  const AttributeChangeReason& reason = event.attributeChangeReason;

  snapshots.BuildAttributesBefore();
  const int value = AdjustedValue(*target, event);
  const int before = target->GetFinalAttribute(attribute);
  int delta = ChangeAttribute(*target, attribute, type, value);
  int after = target->GetFinalAttribute(attribute);

  if ((attribute == HP && type == AddByValue) || type == AddByPercent) {
    const int bonus = hooks.Sum(&IAllHpRecoveryIncreased::AllHpRecoveryIncreased, *target, value);
    if (bonus > 0) delta = ChangeAttribute(*target, HP, AddByValue, bonus);
  }
  const bool lostHp = attribute == HP && (type == SubtractByValue || type == SubtractByPercent);
  if (lostHp && hooks.AnyAnswers(true, &IIsMustKill::IsMustKill, *target, reason)) {
    delta = ChangeAttribute(*target, HP, type, 0);
    after = 0;
  }
  if (attribute == HP && after <= 0) {
    AttributeChangeBehavior::ClientAttributeChange(*this, event.serialId, HP, after, delta, reason);
    HandleDeath(*target, before, event);
  }
  snapshots.BuildAttributesAfter(reason);
}

void Pve::HandleDeath(EntityBase& target, int hpBefore, const AttributeChangeEvent& cause) {
  PveLog::Info("死亡事件：{0} 死掉了", target);
  target.SetAttribute(HPBeforeDie, hpBefore);
  target.SetAttribute(HP, 0);
  hooks.Call(&ICheckEntityRevive::CheckEntityRevive, target);
  if (target.GetFinalAttribute(HP) > 0)
    return hooks.Call(&IExperienceTraitAddAttribute::ExperienceTraitAddAttribute, target);

  const auto killer = GetEntity(cause.senderSerialId);
  SkillBase* const skill = cause.attributeChangeReason.skill.Get();
  hooks.Call(&IBeforeEntityDie::BeforeEntityDie, killer.Get(), target, skill);
  hooks.Call(&IOnEntityDie::OnEntityDie, target);
  GlobalInterfaceHelper::SetEntityState(target, EntityState::Die, true);
  hooks.Call(&IAfterEntityDie::AfterEntityDie, killer.Get(), target, skill);
  // The hero stays on the board, and may be revived.
  if (!target.IsHero()) SendRemoveEntityInBattle(RemoveEntityType::Skill, target.serialId);
}

}  // namespace velmora::pve
