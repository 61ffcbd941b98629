#pragma once

#include <string>
#include <vector>

#include "dungeon/behaviours/Behavior.h"
#include "dungeon/effects/AttributeChange.h"
#include "dungeon/entities/EntityRecords.h"

// The behaviours that finish at once, as far as code builds or reads them. Those that only rows name are in the .cpp.
namespace velmora::pve {

// Each behaviour that the screens also show without running it has its news for them as a static operation.

// Puts a new card on the first free cell.
class AddEntityBehavior final : public BehaviorBase {
 public:
  explicit AddEntityBehavior(int entityTableId = 0) : tableId(entityTableId) {}

  static Ref<AddEntityBehavior> Create(EntityBase& owner, int entityTableId);
  static void ClientAddEntity(Pve& pve, int serialId, int skillTableId, int traitTableId);

 private:
  BehaviorState Execute() override;
  int tableId;
  PVE_SAVED(BehaviorBase, tableId);
};

// Takes an entity off the board: its owner, unless it is made for another.
class RemoveEntityBehavior final : public TableBehavior {
 public:
  static Ref<RemoveEntityBehavior> Create(EntityBase& owner, int serialId);
  static void ClientRemoveEntity(Pve& pve, RemoveEntityType removeEntityType, int serialId);

 private:
  BehaviorState Execute() override;
  int serialId = 0;
  PVE_SAVED(TableBehavior, serialId);
};

// Takes one of its owner out of the hero's item bag.
class RemoveItemFromItemBagBehavior final : public TableBehavior {
 public:
  static void ClientRemoveItemFromItemBag(Pve& pve, int serialId, int tableId);

 private:
  BehaviorState Execute() override;
};

class RemoveItemFromScrollBagBehavior final : public TableBehavior {
 public:
  static void ClientRemoveItemFromScrollBag(Pve& pve, int serialId, int tableId);

 private:
  BehaviorState Execute() override;
};

// Shows a text key as a floating tip. Its owner may be the run itself.
class PopTipBehavior final : public TableBehavior {
 public:
  static Ref<PopTipBehavior> Create(EntityBase& owner, std::string tip);
  static void ClientPopTip(Pve& pve, std::string tip);
  // The same: the screens look every tip up.
  static void ClientPopLocalizedTip(Pve& pve, std::string tip) { ClientPopTip(pve, std::move(tip)); }

 private:
  BehaviorState Execute() override;
  std::string tip;
  PVE_PARAMS(tip);
};

// The same, but only once for each trigger.
class UseUpItemBehavior final : public BehaviorBase {
  BehaviorState Execute() override;
};

// Tells the click hooks that the hero has clicked its owner.
class ItemClickBehavior final : public BehaviorBase {
  BehaviorState Execute() override;
};

struct AttributeChangeParam {
  AttributeChangeType attributeChangeType = AttributeChangeType::None;
  AttributeDefine attributeDefine = AttributeDefine::None;
  int value = 0;
  // A text key and a picture, for the panel that offers the change.
  std::string DescIndex;
  std::string IconName;
  PVE_FIELDS(attributeChangeType, attributeDefine, value, DescIndex, IconName);
};

// Changes the hero's attributes, as caused by the owner's owner.
class AttributeChangeBehavior final : public TableBehavior {
 public:
  std::vector<AttributeChangeParam> attributeChangeParams;

  static Ref<AttributeChangeBehavior> Create(EntityBase& owner, AttributeChangeType type, AttributeDefine attribute,
                                             int value);
  static Ref<AttributeChangeBehavior> CreateAddByValue(EntityBase& owner, AttributeDefine attribute, int value);
  static Ref<AttributeChangeBehavior> CreateAddByPercent(EntityBase& owner, AttributeDefine attribute, int value);
  static Ref<AttributeChangeBehavior> CreateSubtractByValue(EntityBase& owner, AttributeDefine attribute, int value);
  static Ref<AttributeChangeBehavior> CreateSubtractByPercent(EntityBase& owner, AttributeDefine attribute, int value);
  static void ClientAttributeChange(Pve& pve, int serialId, AttributeDefine attribute, int finalValue, int deltaValue,
                                    const AttributeChangeReason& reason);

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState Execute() override;
  PVE_SAVED(TableBehavior, attributeChangeParams);
};

class CloseUIBehavior final : public TableBehavior {
 public:
  explicit CloseUIBehavior(int formId = 0) : uiId(formId) {}

  static Ref<CloseUIBehavior> Create(EntityBase& owner, int uiId);
  static void ClientCloseUI(Pve& pve, int uiId);

 private:
  BehaviorState Execute() override;
  int uiId;
  PVE_PARAMS(uiId);
};

// Gives the hero items. A row's loot is rolled when the owner is made, its magic find at every run.
class DistributeItemBehavior final : public TableBehavior {
 public:
  explicit DistributeItemBehavior(const std::vector<int>& itemTableIds = {}) { AddItems(itemTableIds); }

  static Ref<DistributeItemBehavior> Create(EntityBase& owner, int tableId) {
    return Create(owner, std::vector<int>{tableId});
  }
  static Ref<DistributeItemBehavior> Create(EntityBase& owner, const std::vector<int>& tableIds);
  static void ClientDistributeItem(Pve& pve, DistributeItemType type, int itemTableId, int itemCount,
                                   OptionalPosition from);
  static void ClientDistributeItem(Pve& pve, DistributeItemType type, std::vector<DistributeItemInfo> items,
                                   OptionalPosition from);
  static void ClientAddItemToScrollBag(Pve& pve, int serialId, int tableId, OptionalPosition from);

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState Execute() override;
  void AddItems(const std::vector<int>& itemTableIds);

  std::vector<DistributeItemInfo> items;
  int magicFindId = -1;
  PVE_SAVED(TableBehavior, items, magicFindId);
};

// These two act on an item of the hero's, and fail when the bags refuse.
class EquipItemBehavior final : public BehaviorBase {
 public:
  static Ref<EquipItemBehavior> Create(EntityBase& owner, int itemSerialId);
  static void ClientEquipItem(Pve& pve, int tableId);

 private:
  BehaviorState Execute() override;
  int serialId = 0;
  PVE_SAVED(BehaviorBase, serialId);
};

class UnequipItemBehavior final : public BehaviorBase {
 public:
  static Ref<UnequipItemBehavior> Create(EntityBase& owner, int itemSerialId);
  static void ClientUnequipItem(Pve& pve, int tableId);

 private:
  BehaviorState Execute() override;
  int serialId = 0;
  PVE_SAVED(BehaviorBase, serialId);
};

// Ends the player's turn.
class NextRoundBehavior final : public TableBehavior {
 public:
  static Ref<NextRoundBehavior> Create(EntityBase& owner) { return MakeBehavior<NextRoundBehavior>(owner); }

 private:
  BehaviorState Execute() override;
};

// Fails unless the two are enemies.
class NormalAttackBehavior final : public BehaviorBase {
 public:
  explicit NormalAttackBehavior(int casterId = 0, int targetId = 0, bool counterAttack = false,
                                int skill = kBaseAttackSkillId)
      : casterSerialId(casterId), targetSerialId(targetId), skillTableId(skill), isCounterAttack(counterAttack) {}

  static Ref<NormalAttackBehavior> Create(EntityBase& owner, int casterSerialId, int targetSerialId, int skillTableId,
                                          bool isCounterAttack);

 private:
  BehaviorState Execute() override;
  int casterSerialId;
  int targetSerialId;
  int skillTableId;
  bool isCounterAttack;
  PVE_SAVED(BehaviorBase, casterSerialId, targetSerialId, skillTableId, isCounterAttack);
};

class EnterOtherLayerBehavior final : public BehaviorBase {
 public:
  explicit EnterOtherLayerBehavior(EnterOtherLayerType type = {}, int layer = 0)
      : enterOtherLayerType(type), layerId(layer) {}

 private:
  BehaviorState Execute() override;
  EnterOtherLayerType enterOtherLayerType;
  int layerId;
  PVE_SAVED(BehaviorBase, enterOtherLayerType, layerId);
};

class PlayEffectBehavior final : public BehaviorBase {
 public:
  explicit PlayEffectBehavior(int targetId = 0, std::string effectName = {})
      : targetSerialId(targetId), effect(std::move(effectName)) {}

  // Nothing is played for an empty name.
  static void PlayEffect(Pve& pve, int ownerSerialId, int targetSerialId, const std::string& effect, float delay);

 private:
  BehaviorState Execute() override;
  int targetSerialId;
  std::string effect;
  PVE_SAVED(BehaviorBase, targetSerialId, effect);
};

}  // namespace velmora::pve
