// Skill uses, hits, attribute changes and death.
#include "dungeon/run/PveCombat.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// The hero's spells and arrows always find their mark.
bool IsDodge(Pve& pve, EntityBase& attacker, EntityBase& defender, DamageType type) {
  if (attacker.IsHero() && type != DamageType::Normal) return false;
  // The roll is for the hit, and a dodge is its failure. With HitRate 90, DodgeIgnoreRate 5 and
  // the defender's DodgeRate 20, the chance is 75. The clamp keeps sums outside 0 to 100 from
  // reaching the roll.
  int chance = attacker.GetFinalAttribute(HitRate);
  chance += attacker.GetFinalAttribute(DodgeIgnoreRate);
  chance -= defender.GetFinalAttribute(DodgeRate);
  return !pve.CompareValue2RandomRate(Clamp(chance, 0, 100));
}

bool IsCritical(Pve& pve, EntityBase& attacker) {
  // The cap is the attacker's own attribute: a CritRate of 70 under a CritRateMax of 60 rolls
  // against 60.
  const int rate = attacker.GetFinalAttribute(CritRate);
  return pve.CompareValue2RandomRate(std::min(rate, attacker.GetFinalAttribute(CritRateMax)));
}

int DamagePoints(EntityBase& attacker, const SkillBase& skill) {
  const SkillType type = EntityHelper::GetSkillType(skill.damageType());
  // A damage type that belongs to no skill type gains no flat points. Past this line, whatever is
  // not Magic takes the physical bonus.
  if (type == SkillType::None) return 0;
  return attacker.GetFinalAttribute(type == SkillType::Magic ? MagicDamageAddByValue : PhysicalDamageAddByValue);
}

// The percentage of a hit that the defender's resistances let through.
int ResistanceFactor(EntityBase& attacker, EntityBase& defender, const SkillBase& skill) {
  const auto* school = EntityHelper::GetDamageSchool(skill.damageType());
  // Without a school there is no matching resistance to look up and the attacker's ignore rates do
  // not count: an overall reduction of 15 leaves 85.
  if (!school) return 100 - defender.GetFinalAttribute(AllDamageSubtractByPercent);
  const bool magic = school->skillType == SkillType::Magic;
  // The ignore rate is added to the base before the three reductions come off. With 10 ignored and
  // reductions of 5, 20 and 15, the factor is 110 - 40 = 70. The result is not clamped, so strong
  // resistances can take it below zero; ResolveHit raises the final damage to 1.
  int factor = 100 + attacker.GetFinalAttribute(magic ? MagicResistanceIgnoreRate : PhysicalResistanceIgnoreRate);
  factor -= defender.GetFinalAttribute(AllDamageSubtractByPercent);
  factor -= defender.GetFinalAttribute(magic ? MagicDamageSubtractByPercent : PhysicalDamageSubtractByPercent);
  return factor - defender.GetFinalAttribute(school->resistance);
}

// Heals and coins grow with the receiver's bonuses.
int AdjustedValue(EntityBase& target, const AttributeChangeEvent& event) {
  // Bonuses apply to amounts added by value. Losses and percentage changes pass through as sent.
  if (event.attributeChangeType != AttributeChangeType::AddByValue) return event.value;
  if (event.attributeDefine == HP) return target.GetFinalAttribute(CureEffectAddByPercent, event.value);
  if (event.attributeDefine == AncientCoins)
    return EntityHelper::GetAncientCoinsByExplorationPoint(target, event.value);
  return event.value;
}

}  // namespace

void PveCombat::Subscribe(EventManager& events) {
  events.Subscribe(this, &PveCombat::OnDamageEvent);
  events.Subscribe(this, &PveCombat::OnAttributeChangeEvent);
  events.Subscribe(this, &PveCombat::OnUseSkillEvent);
}

void PveCombat::SendUseSkillEvent(int casterId, int defenderId, int skillTableId, SkillSource source, int sourceEx,
                                  bool isCounterAttack, bool isAppendSkill) {
  // The event carries ids and not entities, because the caster or the defender may leave the board
  // before the queue reaches it. OnUseSkillEvent looks them up again.
  m_Run.FireEvent(UseSkillEvent{casterId, defenderId, skillTableId, source, sourceEx, isCounterAttack, isAppendSkill});
}

void PveCombat::SendAttributeChangeEvent(int serialId, int senderSerialId, AttributeDefine attribute, int value,
                                         AttributeChangeType type, AttributeChangeReason reason, bool fireEventNow) {
  AttributeChangeEvent change{serialId, senderSerialId, attribute, value, type, std::move(reason)};
  // With fireEventNow the change, and a death that it causes, is handled inside this call, so the
  // caller must expect HP and entity state to differ on return. Value is an amount and type gives
  // its direction: a loss of 20 is 20 with SubtractByValue.
  if (fireEventNow) {
    m_Run.FireEventNow(std::move(change));
  } else {
    m_Run.FireEvent(std::move(change));
  }
}

void PveCombat::SendDamageEvent(int casterSerialId, int targetSerialId, DamageType damageType, int damage,
                                const Ref<SkillBase>& skill, bool isCounterattack, bool appendDamage,
                                bool isAntiInjury) {
  m_Run.FireEvent(DamageEvent{casterSerialId, targetSerialId, damageType, damage, skill, isCounterattack, appendDamage,
                              isAntiInjury});
}

void PveCombat::OnUseSkillEvent(UseSkillEvent& event) {
  const auto caster = m_Run.GetEntity(event.casterSerialId);
  if (!caster) return;
  // One hook that answers false is enough to refuse the use, and this is asked before the skill
  // object is created.
  if (m_Run.hooks.AnyAnswers(false, &ICanSingleEntityStartRound::CanSingleEntityStartRound, *caster, event)) {
    return PveLog::Warning("{0} 无法使用技能 {1} {2}", *caster, event.skillTableId, event.skillSource);
  }
  const auto skill = EntityHelper::CreateSkill(event.casterSerialId, event.skillTableId, event.skillSource,
                                               event.skillSourceEx, event.isAppendSkill);
  if (!skill) return;
  skill->Active(m_Run, event.casterSerialId, event.denfenderSerialId, event.isCounterAttack);
  // The defender matters here for the wording of the log. A skill with no defender, or whose
  // defender has gone, has been activated all the same.
  if (const auto defender = m_Run.GetEntity(event.denfenderSerialId)) {
    PveLog::Warning("{0} 对 {1}使用技能 {2} {3}", *caster, *defender, event.skillTableId, skill->config().Codetype);
  } else {
    PveLog::Warning("{0} 使用技能 {1} {2}", *caster, event.skillTableId, skill->config().Codetype);
  }

  // Remembers the hero's latest damage skill cast from a scroll. Skills from other sources leave
  // the entry alone, and it is written before the AfterUseSkill hooks, so they find the current
  // use in it.
  if (event.skillSource == SkillSource::Scroll && caster->IsHero() &&
      skill->skillEffectType() == SkillEffectType::Damage) {
    m_Run.pveData->globalDictionary[PveDefine::Hero_LastDamageSkill] = event.skillTableId;
  }
  m_Run.hooks.Call(&IAfterUseSkill::AfterUseSkill, *caster, *skill, event.denfenderSerialId, event.isCounterAttack);
}

void PveCombat::OnDamageEvent(DamageEvent& hit) {
  const auto caster = m_Run.GetEntity(hit.casterSerialId);
  const auto defender = m_Run.GetEntity(hit.defenderSerialId);
  // Either side may have left the board while the hit was queued; the hit then has no effect and
  // no hook hears of it.
  if (!caster || !defender) return;

  m_Run.snapshots.BuildAttributesBefore();
  m_Run.hooks.Call(&IDragonKillingTraitAddDamage::DragonKillingTraitAddDamage, *caster, hit);
  m_Run.hooks.Call(&IBloodSuckingTraitRecoverHp::BloodSuckingTraitRecoverHp, *caster);
  const DamageSubType outcome = ResolveHit(*caster, *defender, hit);

  // The lambda reads hit.damage when it is called, so it must run after ResolveHit has settled the
  // amount. The loss is queued, so HP has not yet dropped while the rest of this handler runs, and
  // a death comes later, in OnAttributeChangeEvent.
  const auto loseHp = [&](AttributeChangeReason reason) {
    SendAttributeChangeEvent(defender->serialId, caster->serialId, HP, hit.damage, AttributeChangeType::SubtractByValue,
                             std::move(reason));
  };
  // A dodged hit has damage 0 and still passes this test. It sends a loss of 0 whose reason
  // carries the Dodge outcome.
  if (hit.skill && (hit.traitType == TraitType::Immortality || hit.damage >= 0)) {
    if (outcome == DamageSubType::Dodge) hit.skill->SetBuffState(false);
    loseHp(AttributeChangeReason::Skill(caster->serialId, hit.skill, hit.damageType, outcome, defender->serialId));
  }
  if (hit.isAntiInjury) loseHp(AttributeChangeReason::Damage());
  m_Run.hooks.Call(&IAttackAbsorbedDamageTurnHp::AttackAbsorbedDamageTurnHp, *caster, hit);
  m_Run.snapshots.BuildAttributesAfter(AttributeChangeReason::Damage());

  // A reflected hit is not reflected again; otherwise two reflecting sides could pass one hit back
  // and forth without end.
  if (defender->IsHero() && !hit.isAntiInjury && EntityHelper::CanReflectDamage(*defender)) {
    m_Run.hooks.Call(&IShieldAntiInjuryTrait::AntiInjury, *caster, hit.damage);
  }
}

// Draws for the dodge if there can be one, for the block always, and for a critical hit if the hit landed.
DamageSubType PveCombat::ResolveHit(EntityBase& caster, EntityBase& defender, DamageEvent& hit) {
  const bool dodged = IsDodge(m_Run, caster, defender, hit.damageType);
  // Drawn into its own variable before either result is tested. Calling it inside the condition
  // would skip the draw after a dodge and shift the random results that follow.
  const bool blocked = m_Run.CompareValue2RandomRate(defender.GetFinalAttribute(BlockRate));
  // A block is reported as a Dodge too. Returning here leaves out the damage hooks and the skill's
  // OnRealDamage.
  if (dodged || blocked) {
    hit.damage = 0;
    return DamageSubType::Dodge;
  }

  const int points = hit.skill ? DamagePoints(caster, *hit.skill) : 0;
  const bool critical = IsCritical(m_Run, caster);
  const int64_t critFactor = critical ? caster.GetFinalAttribute(Crit) : 100;
  // A hit without a skill, which only a shield's reflection is, keeps 1 percent.
  const int resistance = hit.skill ? ResistanceFactor(caster, defender, *hit.skill) : 1;
  // Two percentages are multiplied, so the divisor is 100 times 100. A critical factor of 150, 40
  // damage plus 10 points and a resistance factor of 80 give 150 * 50 * 80 / 10000 = 60. The
  // 64-bit critFactor comes first to keep the product from overflowing an int.
  const int64_t amount = critFactor * (hit.damage + points) * resistance / PveDefine::PercentDefineSqrt;
  // A hit that lands costs at least 1, even where resistance brings the amount to zero or below.
  hit.damage = std::max(1, static_cast<int>(amount));
  PveLog::Info("伤害事件：{0} 对 {1} 造成伤害 {2}", caster, defender, hit.damage);

  // Whatever these hooks leave in hit.damage is what the skill, the AfterDamage hooks and the
  // queued HP loss then see.
  m_Run.hooks.Call(&IBeforeDamage::BeforeDamage, defender, hit);
  if (hit.skill) hit.skill->OnRealDamage(caster, defender, hit.damage);
  m_Run.hooks.Call(&IAfterDamage::AfterDamage, defender, hit);
  return critical ? DamageSubType::Crit : DamageSubType::Normal;
}

void PveCombat::OnAttributeChangeEvent(AttributeChangeEvent& event) {
  using enum AttributeChangeType;
  const auto target = m_Run.GetEntity(event.serialId);
  // A target that has left, or is on the board but not in battle, takes no change. This is why a
  // revive must restore the battle state before it heals.
  if (!target || !target->InBattle()) return;
  const AttributeDefine attribute = event.attributeDefine;
  const AttributeChangeType type = event.attributeChangeType;
  const AttributeChangeReason& reason = event.attributeChangeReason;

  m_Run.snapshots.BuildAttributesBefore();
  const int value = AdjustedValue(*target, event);
  const int before = target->GetFinalAttribute(attribute);
  int delta = ChangeAttribute(*target, attribute, type, value);
  int after = target->GetFinalAttribute(attribute);

  if ((attribute == HP && type == AddByValue) || type == AddByPercent) {
    // The hooks are given the adjusted value, so this bonus is worked out on top of the cure
    // bonus.
    const int bonus = m_Run.hooks.Sum(&IAllHpRecoveryIncreased::AllHpRecoveryIncreased, *target, value);
    if (bonus > 0) delta = ChangeAttribute(*target, HP, AddByValue, bonus);
  }
  const bool lostHp = attribute == HP && (type == SubtractByValue || type == SubtractByPercent);
  // These hooks can turn a loss that the target would survive into a death. Setting after to 0
  // sends it through the branch below, and HandleDeath brings HP itself to zero.
  if (lostHp && m_Run.hooks.AnyAnswers(true, &IIsMustKill::IsMustKill, *target, reason)) {
    delta = ChangeAttribute(*target, HP, type, 0);
    after = 0;
  }
  // The client is told before HandleDeath runs, because the revive hooks there may raise HP again.
  if (attribute == HP && after <= 0) {
    AttributeChangeBehavior::ClientAttributeChange(m_Run, event.serialId, HP, after, delta, reason);
    HandleDeath(*target, before, event);
  }
  m_Run.snapshots.BuildAttributesAfter(reason);
}

void PveCombat::HandleDeath(EntityBase& target, int hpBefore, const AttributeChangeEvent& cause) {
  PveLog::Info("死亡事件：{0} 死掉了", target);
  // Stored before the revive hooks run, so that they can read the HP held before the fatal change.
  target.SetAttribute(HPBeforeDie, hpBefore);
  // HP starts from exactly 0, so a positive value after the hooks can only mean a revive. A
  // revived target skips the death hooks, the Die state and the removal.
  target.SetAttribute(HP, 0);
  m_Run.hooks.Call(&ICheckEntityRevive::CheckEntityRevive, target);
  if (target.GetFinalAttribute(HP) > 0)
    return m_Run.hooks.Call(&IExperienceTraitAddAttribute::ExperienceTraitAddAttribute, target);

  // The killer may be gone by now, and the change may have come without a skill. The hooks then
  // receive a null pointer for it.
  const auto killer = m_Run.GetEntity(cause.senderSerialId);
  SkillBase* const skill = cause.attributeChangeReason.skill.Get();
  m_Run.hooks.Call(&IBeforeEntityDie::BeforeEntityDie, killer.Get(), target, skill);
  m_Run.hooks.Call(&IOnEntityDie::OnEntityDie, target);
  // The order matters to the hooks: BeforeEntityDie and OnEntityDie run ahead of the change to
  // Die, AfterEntityDie behind it.
  GlobalInterfaceHelper::SetEntityState(target, EntityState::Die, true);
  m_Run.hooks.Call(&IAfterEntityDie::AfterEntityDie, killer.Get(), target, skill);
  // The hero stays on the board, and may be revived.
  if (!target.IsHero()) m_Run.Board().SendRemoveEntityInBattle(RemoveEntityType::Skill, target.serialId);
}

}  // namespace velmora::pve
