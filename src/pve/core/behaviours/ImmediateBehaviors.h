#pragma once

#include <string>
#include <vector>

#include "pve/core/behaviours/Behavior.h"
#include "pve/core/entities/EntityRecords.h"

// The behaviours that finish at once, as far as code builds or reads them. Those that only rows name are in the .cpp.
namespace velmora::pve {

// Puts a new card on the first free cell.
class AddEntityBehavior final : public BehaviorBase {
 public:
  explicit AddEntityBehavior(int entityTableId = 0) : tableId(entityTableId) {}

 private:
  BehaviorState Execute() override;
  int tableId;
  PVE_SAVED(BehaviorBase, tableId);
};

// Takes its owner off the board.
class RemoveEntityBehavior final : public TableBehavior {
  BehaviorState Execute() override;
};

// Takes one of its owner out of the hero's item bag.
class RemoveItemFromItemBagBehavior final : public TableBehavior {
  BehaviorState Execute() override;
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

// Changes the hero's attributes.
class AttributeChangeBehavior final : public TableBehavior {
 public:
  std::vector<AttributeChangeParam> attributeChangeParams;

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState Execute() override;
  PVE_SAVED(TableBehavior, attributeChangeParams);
};

class CloseUIBehavior final : public TableBehavior {
 public:
  explicit CloseUIBehavior(int formId = 0) : uiId(formId) {}

 private:
  BehaviorState Execute() override;
  int uiId;
  PVE_PARAMS(uiId);
};

// Gives the hero items. A row's loot is rolled when the owner is made, its magic find at every run.
class DistributeItemBehavior final : public TableBehavior {
 public:
  explicit DistributeItemBehavior(const std::vector<int>& itemTableIds = {}) { AddItems(itemTableIds); }

 private:
  bool Setup(EntityBase& owner, ParamCells cells) override;
  BehaviorState Execute() override;
  void AddItems(const std::vector<int>& itemTableIds);

  std::vector<DistributeItemInfo> items;
  int magicFindId = -1;
  PVE_SAVED(TableBehavior, items, magicFindId);
};

// These two act on their owner, and fail when the bags refuse.
class EquipItemBehavior final : public BehaviorBase {
  BehaviorState Execute() override;
};

class UnequipItemBehavior final : public BehaviorBase {
  BehaviorState Execute() override;
};

// Ends the player's turn.
class NextRoundBehavior final : public TableBehavior {
  BehaviorState Execute() override;
};

// Fails unless the two are enemies.
class NormalAttackBehavior final : public BehaviorBase {
 public:
  explicit NormalAttackBehavior(int casterId = 0, int targetId = 0, bool counterAttack = false)
      : casterSerialId(casterId), targetSerialId(targetId), isCounterAttack(counterAttack) {}

 private:
  BehaviorState Execute() override;
  int casterSerialId;
  int targetSerialId;
  bool isCounterAttack;
  PVE_SAVED(BehaviorBase, casterSerialId, targetSerialId, isCounterAttack);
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

 private:
  BehaviorState Execute() override;
  int targetSerialId;
  std::string effect;
  PVE_SAVED(BehaviorBase, targetSerialId, effect);
};

}  // namespace velmora::pve
