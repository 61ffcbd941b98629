#pragma once

#include <vector>

#include "dungeon/effects/AttributeChange.h"
#include "dungeon/entities/EntityRecords.h"

// The run's own changes, on their way from whatever causes them to the run, which applies them.
namespace velmora::pve {

class IBuff;

// An event that says so goes to the run's queue; all others go to the client.
template <class E>
concept RunEvent = E::kForTheRun;

struct UseSkillEvent {
  static constexpr bool kForTheRun = true;
  int casterSerialId = 0;
  // The chosen target; an id that names nobody means that there is none.
  int denfenderSerialId = 0;
  int skillTableId = 0;
  SkillSource skillSource = SkillSource::None;
  int skillSourceEx = -1;
  bool isCounterAttack = false;
  bool isAppendSkill = false;
};

struct DamageEvent {
  static constexpr bool kForTheRun = true;
  int casterSerialId = 0;
  int defenderSerialId = 0;
  DamageType damageType = DamageType::None;
  // Changes while the hit is resolved.
  int damage = 0;
  Ref<SkillBase> skill = nullptr;
  bool isCounterattack = false;
  bool appendDamage = false;
  // Reflected by a shield.
  bool isAntiInjury = false;
  int rawDamage = damage;
  TraitType traitType = TraitType::None;
};

struct AttributeChangeEvent {
  static constexpr bool kForTheRun = true;
  int serialId = 0;
  int senderSerialId = 0;
  AttributeDefine attributeDefine = AttributeDefine::None;
  int value = 0;
  AttributeChangeType attributeChangeType = AttributeChangeType::None;
  AttributeChangeReason attributeChangeReason;
};

struct AddEntityEvent {
  static constexpr bool kForTheRun = true;
  std::vector<EntitySetupParam> entityParams;
  AddEntityPosition addEntityPosition = AddEntityPosition::None;
  // The entities are extra copies of another, and bring none of their own.
  bool appendAddEntity = false;
  int skillTableId = -1;
  int traitTableId = -1;
};

struct RemoveEntityEvent {
  static constexpr bool kForTheRun = true;
  RemoveEntityType removeEntityType = RemoveEntityType::None;
  int serialId = 0;
  bool immediately = false;
};

struct AddTraitEvent {
  static constexpr bool kForTheRun = true;
  int targetSerialId = 0;
  std::vector<int> traits;
};

struct AddBuffEvent {
  static constexpr bool kForTheRun = true;
  int targetSerialId = 0;
  std::vector<Ref<IBuff>> buffs;
};

struct DistributeItemEvent {
  static constexpr bool kForTheRun = true;
  DistributeItemType distributeItemType = DistributeItemType::None;
  std::vector<DistributeItemInfo> items;
  OptionalPosition entityPosition;
};

struct PickupItemEvent {
  static constexpr bool kForTheRun = true;
  int ownerSerialId = 0;
  int entitySerialId = 0;
};

struct ItemRemoveFromItemBagEvent {
  static constexpr bool kForTheRun = true;
  int ownerSerialId = 0;
  int itemSerialId = 0;
};

struct ItemRemoveFromScrollBagEvent {
  static constexpr bool kForTheRun = true;
  int ownerSerialId = 0;
  int itemSerialId = 0;
  bool isUse = false;
};

struct EnterOtherLayerEvent {
  static constexpr bool kForTheRun = true;
  EnterOtherLayerType enterOtherLayerType = EnterOtherLayerType::NextLayer;
  int layerId = 0;
};

}  // namespace velmora::pve
