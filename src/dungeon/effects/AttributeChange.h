#pragma once

#include "base/Ref.h"
#include "dungeon/PveDefine.h"

namespace velmora::pve {

class EntityBase;
class SkillBase;

VELMORA_ENUM(AttributeChangeReasonType, None, Skill, AttributeItem, Talk, SubmitItem, UseItem, Behavior, Buff, Trait,
             Equipment, Profession, ProfessionCollege, Damage, Refresh, Dodge, Revive, RefreshMonster);

// Why an attribute changed. It travels with the change all the way to the screen.
struct AttributeChangeReason {
  using Type = AttributeChangeReasonType;

  Type attributeChangeReasonType = Type::None;
  int casterSerialId = 0;
  int defenderSerialId = 0;
  DamageType damageType = DamageType::None;
  DamageSubType damageSubType = DamageSubType::None;
  int skillTableId = 0;
  int buffTableId = 0;
  SkillSource skillSource = SkillSource::None;
  int skillSourceEx = 0;
  Ref<SkillBase> skill = nullptr;

  static AttributeChangeReason Skill(int casterSerialId, const Ref<SkillBase>& skill, DamageType damageType,
                                     DamageSubType damageSubType, int defenderSerialId);
  static AttributeChangeReason Buff(int casterSerialId, int buffTableId);
  static AttributeChangeReason Behavior(int casterSerialId) { return {Type::Behavior, casterSerialId}; }
  static AttributeChangeReason None() { return {}; }
  static AttributeChangeReason SubmitItem() { return {Type::SubmitItem}; }
  static AttributeChangeReason Trait() { return {Type::Trait}; }
  static AttributeChangeReason Equipment() { return {Type::Equipment}; }
  static AttributeChangeReason Profession() { return {Type::Profession}; }
  static AttributeChangeReason ProfessionCollege() { return {Type::ProfessionCollege}; }
  static AttributeChangeReason Damage() { return {Type::Damage}; }
  static AttributeChangeReason Refresh() { return {Type::Refresh}; }
  static AttributeChangeReason Revive() { return {Type::Revive}; }
  static AttributeChangeReason RefreshMonster() { return {Type::RefreshMonster}; }
};

// Changes the stored value and returns the difference to report. For the by-value and set types that is the amount
// asked for, even where the value stops at 0.
int ChangeAttribute(EntityBase& entity, AttributeDefine attribute, AttributeChangeType type, int value);

}  // namespace velmora::pve
