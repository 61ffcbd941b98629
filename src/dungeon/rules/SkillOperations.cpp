/*
 * Works out the numbers and targets of a skill: its school, its final value, whom it reaches and
 * how long its buff lasts. For the value, the damage and effect types select two lists of
 * attributes, the caster's values for these are summed onto the base percent, and hooks and the
 * skill level add more before the percent is applied. kSchools feeds both lists as well as the
 * skill type, so a row there affects all three. The lists are borrowed from ListPool and belong to
 * the caller until recycled. Hooks are reached through caster.pve, so the caster must belong to a
 * run.
 */
#include "dungeon/Rules.h"
#include "dungeon/rules/ListPool.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// By DamageType, from Fire on.
constexpr EntityHelper::DamageSchool kSchools[] = {
    {SkillType::Magic, FireMagicEffectAddByPercent, FireDamageAddByPercent, FireDamageSubtractByPercent},
    {SkillType::Magic, DirtMagicEffectAddByPercent, DirtDamageAddByPercent, DirtDamageSubtractByPercent},
    {SkillType::Magic, IceMagicEffectAddByPercent, IceDamageAddByPercent, IceDamageSubtractByPercent},
    {SkillType::Magic, WindMagicEffectAddByPercent, WindDamageAddByPercent, WindDamageSubtractByPercent},
    {SkillType::Magic, LightMagicEffectAddByPercent, LightDamageAddByPercent, LightDamageSubtractByPercent},
    {SkillType::Magic, DarkMagicEffectAddByPercent, DarkDamageAddByPercent, DarkDamageSubtractByPercent},
    {SkillType::Physical, None, NormalDamageAddByPercent, NormalDamageSubtractByPercent},
    {SkillType::Physical, ArrowEffectAddByPercent, ArrowDamageAddByPercent, ArrowDamageSubtractByPercent},
    {SkillType::Physical, SurvivalEffectAddByPercent, SurvivalDamageAddByPercent, SurvivalDamageSubtractByPercent},
    {SkillType::Physical, ConjureEffectAddByPercent, ConjureDamageAddByPercent, ConjureDamageSubtractByPercent},
    {SkillType::Physical, ScarletEffectAddByPercent, ScarletDamageAddByPercent, ScarletDamageSubtractByPercent},
    {SkillType::Physical, VoodooEffectAddByPercent, VoodooDamageAddByPercent, VoodooDamageSubtractByPercent},
};

// Gives 0 both for a missing skill and for one without a buff. The callers take that as having no
// buff of its own.
int BuffIdOf(int skillTableId) {
  const auto skill = skillTableId > 0 ? TableMgr::GetDataRow<DRPveskill>(skillTableId) : nullptr;
  return skill ? skill->BuffId : 0;
}

}  // namespace

const EntityHelper::DamageSchool* EntityHelper::GetDamageSchool(DamageType damageType) {
  // Value 1 reads the first row and value 12 the last, so the rows must stay in the order of the
  // enum, and a new damage type needs its row at the matching place. Callers check for null, as a
  // type may have no school.
  return ElementAt(kSchools, EnumValue(damageType) - 1).Get();
}

SkillType EntityHelper::GetSkillType(DamageType damageType) {
  const DamageSchool* school = GetDamageSchool(damageType);
  return school ? school->skillType : SkillType::None;
}

int EntityHelper::GetSkillEffectAddByPercentFinalValue(EntityBase& caster, int baseValue, int skillTableId,
                                                       DamageType damageType, SkillEffectType effectType,
                                                       TargetType targetType) {
  constexpr int kPercentPerLevel = 5;
  HookRegistry& hooks = caster.pve->hooks;
  // Hooks may draw random numbers while answering, so the order of these additions matters even
  // though the sum itself would not care.
  int percent = GlobalInterfaceHelper::GetSkillEffectAddPercent(caster, damageType, effectType, skillTableId);
  percent += hooks.Sum(&ISpecialSkillEffectAddPercent::SpecialSkillEffectAddPercent, caster, GetSkillType(damageType),
                       effectType, targetType, skillTableId);
  // Level 1 adds nothing and each further level adds 5, so level 3 adds 10.
  percent += kPercentPerLevel * (GlobalInterfaceHelper::GetSkillLevel(caster, skillTableId) - 1);
  percent += hooks.Sum(&IGroupAttackIncreaseDamage::GroupAttackIncreaseDamage, caster, targetType);
  // The flat bonus is added after scaling and is not multiplied itself. A base of 40 at 130
  // percent with a flat 6 gives 6 + 5200 / 100 = 58. The division drops the fraction: 30 at 115
  // percent is 34 before the flat part.
  const int result = caster.GetFinalAttribute(AllDamageAddByValue) + percent * baseValue / 100;
  PveLog::Info("技能效果 id {0} {1}={2}={3} {4} {5}", skillTableId, baseValue, result, percent, damageType, effectType);
  return result;
}

TargetType EntityHelper::GetSkillTargetType(int skillTableId) {
  const auto row = TableMgr::GetDataRow<DRPveskill>(skillTableId);
  return row ? static_cast<TargetType>(row->TargetType) : TargetType::None;
}

// Sends one use-skill event at a random candidate, and none if there is nobody to choose. A skill
// without a row has target type None, for which the selector finds nobody; SingleFriend offers no
// candidates either, so such skills are not cast this way.
void EntityHelper::CastAtRandomTarget(EntityBase& caster, int skillTableId, SkillSource source, int sourceEx,
                                      bool isCounterAttack) {
  Pve& pve = *caster.pve;
  const auto targets = TargetSelector::GetSelectableTargets(pve, GetSkillTargetType(skillTableId), caster.serialId);
  if (!targets.empty())
    pve.Combat().SendUseSkillEvent(caster.serialId, pve.Pick(targets), skillTableId, source, sourceEx, isCounterAttack);
}

// Levels count from 1, which is what a skill has when no hook adds to it.
int GlobalInterfaceHelper::GetSkillLevel(EntityBase& caster, int skillTableId) {
  return 1 + caster.pve->hooks.Sum(&IOnGetSkillLevelAdd::OnGetSkillLevelAdd, caster, skillTableId);
}

// A plain attack is no "effect", and gains nothing from these.
std::vector<AttributeDefine> GlobalInterfaceHelper::GetEffectAttributeList(DamageType damageType,
                                                                           SkillEffectType effectType,
                                                                           int skillTableId) {
  // Comes from the pool; the caller should give it back with Recycle once it has read it.
  auto list = ListPool::Get<AttributeDefine>();
  if (damageType == DamageType::Normal) return list;
  list.push_back(AllEffectAddByPercent);
  if (effectType == SkillEffectType::Damage) list.push_back(AllDamageEffectAddByPercent);
  if (effectType == SkillEffectType::Assist) list.push_back(AllAssistEffectAddByPercent);
  if (effectType == SkillEffectType::Recover) list.push_back(AllRecoveryEffectAddByPercent);
  // Goes by the mark of the skill's buff, not by the effect type, so an Assist skill that gives a
  // shield collects both the assist and the shield bonus.
  if (EntityHelper::GetBuffMark(BuffIdOf(skillTableId)) == SKillEffectSubType::Shield) {
    list.push_back(ShieldEffectAddByPercent);
  }
  const auto* school = EntityHelper::GetDamageSchool(damageType);
  // None in the table means that the school has no effect bonus, and must not be read as an
  // attribute.
  if (school && school->effectBonus != None) list.push_back(school->effectBonus);
  return list;
}

// Plain attacks do gain from this list, unlike the effect list. Fire damage yields the bonuses for
// all damage, magic damage and fire damage, in that order; a damage type without a school yields
// only the first. Effects other than Damage get an empty list.
std::vector<AttributeDefine> GlobalInterfaceHelper::GetDamageAttributeList(DamageType damageType,
                                                                           SkillEffectType effectType) {
  auto list = ListPool::Get<AttributeDefine>();
  if (effectType != SkillEffectType::Damage) return list;
  list.push_back(AllDamageAddByPercent);
  if (const auto* school = EntityHelper::GetDamageSchool(damageType)) {
    list.push_back(school->skillType == SkillType::Magic ? MagicDamageAddByPercent : PhysicalDamageAddByPercent);
    list.push_back(school->damageBonus);
  }
  return list;
}

// Every read is one of its own, in the order of the lists: the hooks that answer may draw.
int GlobalInterfaceHelper::GetSkillEffectAddPercent(EntityBase& caster, DamageType damageType,
                                                    SkillEffectType effectType, int skillTableId) {
  auto effects = GetEffectAttributeList(damageType, effectType, skillTableId);
  auto damages = GetDamageAttributeList(damageType, effectType);
  int sum = 0;
  for (const AttributeDefine attribute : effects) sum += caster.GetFinalAttribute(attribute);
  for (const AttributeDefine attribute : damages) sum += caster.GetFinalAttribute(attribute);
  // Given back only after both loops, because recycling empties a list and lets the next Get hand
  // it out, perhaps to a hook called while an attribute is being read.
  ListPool::Recycle(std::move(effects));
  ListPool::Recycle(std::move(damages));
  // Bonuses add up and don't multiply: 10 and 20 raise the base percent by 30.
  return PveDefine::PercentDefine + sum;
}

std::vector<int> GlobalInterfaceHelper::GetSkillTargets(SkillBase& skill, EntityBase& caster, int defenderSerialId) {
  Pve& pve = *caster.pve;
  // This fallback to the defender, or to the caster when there is none, counts only for target
  // type None. For other types the selector's answer replaces it, even when that is empty.
  std::vector<int> targets = {defenderSerialId > 0 ? defenderSerialId : caster.serialId};
  if (skill.targetType() != TargetType::None) {
    targets = TargetSelector::GetTargets(pve, skill.targetType(), caster.serialId, defenderSerialId);
  }
  // Runs last, on the finished selection, and also when nobody was selected.
  pve.hooks.Call(&IAfterSelectCastTargets::AfterSelectCastTargets, skill, defenderSerialId, targets);
  return targets;
}

int GlobalInterfaceHelper::GetSkillBuffValidRound(EntityBase& entity, int skillTableId, int buffTableId) {
  // The skill's own buff overrides the one passed in, which is used only if the skill has none.
  // This has to come before the row is read.
  if (const int own = BuffIdOf(skillTableId); own > 0) buffTableId = own;
  const auto row = buffTableId > 0 ? TableMgr::GetDataRow<DRBuff>(buffTableId) : nullptr;
  // Hooks adjust the table's number: 2 rounds with a hook sum of 1 last 3. Without a row the
  // result is 0 and the hooks are not asked.
  return row ? row->RoundNum +
                   entity.pve->hooks.Sum(&ISkillBuffValidRoundFix::SkillBuffValidRoundFix, entity, skillTableId)
             : 0;
}

}  // namespace velmora::pve
