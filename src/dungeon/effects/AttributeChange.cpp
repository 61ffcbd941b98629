/*
 * Builds the reasons that accompany attribute changes, and applies a change to the stored value,
 * which a change never leaves below 0.
 */
#include "dungeon/effects/AttributeChange.h"

#include "dungeon/entities/EntityBase.h"
#include "dungeon/skills/SkillBase.h"

namespace velmora::pve {

AttributeChangeReason AttributeChangeReason::Skill(int casterSerialId, const Ref<SkillBase>& skill,
                                                   DamageType damageType, DamageSubType damageSubType,
                                                   int defenderSerialId) {
  // Filled in the order of the struct's fields, so the defender comes before the damage types
  // although it is the last parameter.
  AttributeChangeReason reason{Type::Skill, casterSerialId, defenderSerialId, damageType, damageSubType};
  reason.skill = skill;
  // Without a skill the ids become -1, not the default 0.
  reason.skillTableId = skill ? skill->skillTableId : -1;
  reason.skillSource = skill ? skill->skillSource : SkillSource::None;
  reason.skillSourceEx = skill ? skill->skillSourceEx : -1;
  return reason;
}

AttributeChangeReason AttributeChangeReason::Buff(int casterSerialId, int buffTableId) {
  AttributeChangeReason reason{Type::Buff, casterSerialId};
  reason.buffTableId = buffTableId;
  return reason;
}

int ChangeAttribute(EntityBase& entity, AttributeDefine attribute, AttributeChangeType type, int value) {
  if (!entity.HasAttribute(attribute)) return 0;
  const int old = entity.GetAttribute(attribute);
  const auto store = [&](int stored, int reported) {
    entity.SetAttribute(attribute, stored);
    return reported;
  };
  const auto scale = [&](int percent) {
    // The 64-bit product cannot overflow, and the division truncates: 7 raised by 50 percent
    // stores 10 and reports 3. Lowered by 120 percent, it stores 0 and reports -7.
    const int scaled = static_cast<int>(int64_t{old} * std::max(0, percent) / 100);
    return store(scaled, scaled - old);
  };
  switch (type) {
    case AttributeChangeType::AddByValue: return store(std::max(0, old + value), value);
    // With 5 left, subtracting 8 stores 0 and reports -8.
    case AttributeChangeType::SubtractByValue: return store(std::max(0, old - value), -value);
    case AttributeChangeType::SetByValue: return store(std::max(0, value), value - old);
    case AttributeChangeType::AddByPercent: return scale(100 + value);
    case AttributeChangeType::SubtractByPercent: return scale(100 - value);
    default: return 0;
  }
}

}  // namespace velmora::pve
