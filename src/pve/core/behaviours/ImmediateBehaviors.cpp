/*
 * Carries out the behaviours that finish within one call. Execute acts on the run, often by firing
 * an event that others handle, and returns a state that tells the group how to go on: kDone for
 * success, kRepeats to be run again, Failure when an equip, an unequip or a normal attack cannot
 * take place. Attribute changes and item gifts also work in Setup, which turns a row's cells into
 * the saved lists that Execute later sends. The classes in the unnamed namespace are reached from
 * outside through RegisterImmediateBehaviors.
 */
#include "pve/core/behaviours/ImmediateBehaviors.h"

#include "pve/core/Rules.h"

namespace velmora::pve {
namespace {

constexpr BehaviorState kDone = BehaviorState::Success;
// Done, and done again whenever the group is handled.
constexpr BehaviorState kRepeats = BehaviorState::None;

class AddProfessionSlotBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    const auto hero = pve->GetHero();
    // The count changes before the event is fired, so whoever handles it reads the new number.
    hero->SetProfessionSlotCount(hero->GetProfessionSlotCount() + 1);
    pve->FireEvent(ProfessionChangeClientEvent());
    return kDone;
  }
};

// No cell names a trait, so one made from a row gives none.
class AddTraitBehavior final : public TableBehavior {
  std::vector<int> traits;
  PVE_SAVED(TableBehavior, traits);

  BehaviorState Execute() override {
    // The event goes out even when the list is empty.
    pve->FireEvent(AddTraitEvent{m_OwnerSerialId, traits});
    return kDone;
  }
};

// A door opens only once.
class EnterOrExitDarkRoomBehavior final : public TableBehavior {
  enum class EnterOrExitDarkroomType { None, Enter, Exit } enterOrExit{};
  int darkRoomTableId = 0;
  PVE_PARAMS(enterOrExit, darkRoomTableId);

  BehaviorState Execute() override {
    // The member is back at None before the call is made, so a second run of the same object takes
    // the default branch: it logs the warning and moves nobody.
    switch (std::exchange(enterOrExit, {})) {
      case EnterOrExitDarkroomType::Enter: pve->EnterDarkroom(darkRoomTableId); break;
      case EnterOrExitDarkroomType::Exit: pve->ExitDarkroom(); break;
      default: PveLog::Warning("行为表格错误 {0} entitytableId {1}", ClassName(), Owner() ? Owner()->tableId : 0);
    }
    return kDone;
  }
};

class GlobalDictionaryBehavior final : public TableBehavior {
  std::string key;
  enum class GlobalDictionaryValueChangeType { none, set, add, sub } type{};
  int value = 0;
  PVE_PARAMS(key, type, value);

  BehaviorState Execute() override {
    using enum GlobalDictionaryValueChangeType;
    auto& values = Data().globalDictionary;
    // With type none nothing is changed or logged, and the behaviour still counts as done. The log
    // lines of add and sub show the amount first and the resulting total after it.
    if (type == set) {
      values[key] = value;
      PveLog::Warning("全局数据 {0} 变为 {1}", key, value);
    } else if (type == add) {
      values[key] += value;
      PveLog::Warning("全局数据 {0} 增加 {1} 当前 {2}", key, value, values[key]);
    } else if (type == sub) {
      values[key] -= value;
      PveLog::Warning("全局数据 {0} 减少 {1} 当前 {2}", key, value, values[key]);
    }
    return kDone;
  }
};

class MonsterUseSkillBehavior final : public TableBehavior {
  int skillTableId = 0;
  PVE_PARAMS(skillTableId);

  BehaviorState Execute() override {
    // The owner is looked up by its serial id at each run. If it is gone, no skill is cast, but
    // the state is still success.
    if (const auto owner = Owner())
      EntityHelper::CastAtRandomTarget(*owner, skillTableId, SkillSource::Monster, owner->serialId);
    return kDone;
  }
};

class PickupItemBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    pve->FireEvent(PickupItemEvent{pve->GetHeroSerialId(), m_OwnerSerialId});
    return kRepeats;
  }
};

class PopTipBehavior final : public TableBehavior {
  std::string tip;
  PVE_PARAMS(tip);

  BehaviorState Execute() override {
    pve->PopTip(tip);
    return kDone;
  }
};

class RemoveItemFromScrollBagBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    pve->FireEvent(ItemRemoveFromScrollBagEvent{pve->GetHeroSerialId(), m_OwnerSerialId, true});
    return kRepeats;
  }
};

// A place to save the run.
class WoodenPlacardBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    // This only asks for the save; whoever handles the event does the writing.
    pve->FireEvent(SavePveBattleDataClientEvent());
    return kDone;
  }
};

}  // namespace

BehaviorState AddEntityBehavior::Execute() {
  // The setup is built anew from the table id at each run, so a group that is handled twice adds
  // two cards.
  pve->SendAddEntityInBattle(EntitySetupParam(*pve, tableId), AddEntityPosition::Front);
  return kRepeats;
}

BehaviorState RemoveEntityBehavior::Execute() {
  pve->SendRemoveEntityInBattle(RemoveEntityType::Talk, m_OwnerSerialId);
  return kRepeats;
}

BehaviorState RemoveItemFromItemBagBehavior::Execute() {
  pve->FireEvent(ItemRemoveFromItemBagEvent{pve->GetHeroSerialId(), m_OwnerSerialId});
  return kRepeats;
}

BehaviorState UseUpItemBehavior::Execute() {
  // The event is the same as in RemoveItemFromItemBagBehavior. Only the returned state differs,
  // and it keeps the item from being used up again for one trigger.
  pve->FireEvent(ItemRemoveFromItemBagEvent{pve->GetHeroSerialId(), m_OwnerSerialId});
  return kDone;
}

BehaviorState ItemClickBehavior::Execute() {
  // An owner that is gone or is not an item is passed over, and the state is still success.
  if (const auto item = Owner().As<ItemBase>()) GlobalInterfaceHelper::ItemClick(*pve->GetHero(), *item);
  return kDone;
}

bool AttributeChangeBehavior::Setup(EntityBase& owner, ParamCells cells) {
  // Each call appends one change, so an object can hold several, and Execute fires one event for
  // each in this order.
  AttributeChangeParam& change = attributeChangeParams.emplace_back();
  if (!ReadCells(cells, change.attributeChangeType, change.attributeDefine, change.value, change.DescIndex,
                 change.IconName))
    return false;
  // The hooks are asked once, here, and their sum becomes part of the stored value. A cell of 10
  // with hooks that add 3 is kept, saved and later applied as 13.
  change.value += pve->hooks.Sum(&IPromoteAttributeByNpc::PromoteAttributeByNpc, owner, change.value);
  return true;
}

BehaviorState AttributeChangeBehavior::Execute() {
  const auto owner = Owner();
  // The reason names the owner of this behaviour's owner. When the entity can no longer be found,
  // the stored serial id stands in for it.
  const auto reason = AttributeChangeReason::Behavior(owner ? owner->GetOwner()->serialId : m_OwnerSerialId);
  for (const AttributeChangeParam& change : attributeChangeParams) {
    pve->FireEvent(AttributeChangeEvent{pve->GetHeroSerialId(), m_OwnerSerialId, change.attributeDefine, change.value,
                                        change.attributeChangeType, reason});
  }
  return kDone;
}

BehaviorState CloseUIBehavior::Execute() {
  pve->FireEvent(CloseUIClientEvent{{uiId}});
  return kDone;
}

bool DistributeItemBehavior::Setup(EntityBase&, ParamCells cells) {
  int lootType = 0, lootId = 0;
  if (!ReadCells(cells, lootType, lootId, magicFindId)) return false;
  // The roll happens here and its result lands in the saved list, so running the behaviour does
  // not roll the row's loot again.
  AddItems(pve->RollLootIds(lootType, lootId, LootGoodsType::Entity));
  return true;
}

// The constructor, the row's loot and the magic find share this, so their items end up in one
// list.
void DistributeItemBehavior::AddItems(const std::vector<int>& itemTableIds) {
  for (const int id : itemTableIds) AddItem(items, id, 1);
}

// A lucky find stays in the list, and is given again if the behaviour runs again.
BehaviorState DistributeItemBehavior::Execute() {
  // The owner only supplies the position for the event. Without an owner the items are still
  // given, with an empty position.
  const auto owner = Owner();
  AddItems(EntityHelper::GetMagicFindEntityIds(*pve, magicFindId));
  pve->FireEvent(
      DistributeItemEvent{DistributeItemType::ItemAddToBag, items, owner ? owner->entityPosition : OptionalPosition()});
  return kDone;
}

BehaviorState EquipItemBehavior::Execute() {
  const auto item = GlobalInterfaceHelper::AddItemToEquipmentBagBySerialId(*pve->GetHero(), m_OwnerSerialId);
  // A refusal returns before the client event, so the screen hears only of changes that took
  // place. The event carries the table id, while the bag was searched by serial id.
  if (!item) return BehaviorState::Failure;
  pve->FireEvent(EquipItemClientEvent{item->tableId});
  return kDone;
}

BehaviorState UnequipItemBehavior::Execute() {
  const auto item = GlobalInterfaceHelper::RemoveItemFromEquipmentBag(*pve->GetHero(), m_OwnerSerialId);
  if (!item) return BehaviorState::Failure;
  pve->FireEvent(UnequipItemClientEvent{item->tableId});
  return kDone;
}

BehaviorState NextRoundBehavior::Execute() {
  // Lowering this flag is all that happens here; no event is fired.
  Data().waitForPlayer = false;
  return kDone;
}

BehaviorState NormalAttackBehavior::Execute() {
  const auto caster = pve->GetEntity(casterSerialId);
  const auto target = pve->GetEntity(targetSerialId);
  // Both fighters are kept as serial ids and may be gone by now. The null checks must stay ahead
  // of IsEnemy, which is handed references.
  if (!caster || !target || !EntityHelper::IsEnemy(*caster, *target)) return BehaviorState::Failure;
  pve->SendUseSkillEvent(casterSerialId, targetSerialId, kBaseAttackSkillId, SkillSource::NormalAttack, -1,
                         isCounterAttack);
  return kDone;
}

BehaviorState EnterOtherLayerBehavior::Execute() {
  pve->FireEvent(EnterOtherLayerEvent{enterOtherLayerType, layerId});
  return kRepeats;
}

BehaviorState PlayEffectBehavior::Execute() {
  pve->PlayEffect(targetSerialId, effect);
  return kDone;
}

// A new behaviour of these files belongs in this list. Reading a save creates objects by class
// name through the registry, and a name it cannot create makes the whole save unreadable.
void RegisterImmediateBehaviors(ClassRegistry& classes) {
  classes.Add<AddEntityBehavior, AddProfessionSlotBehavior, AddTraitBehavior, AttributeChangeBehavior, CloseUIBehavior,
              DistributeItemBehavior, EnterOrExitDarkRoomBehavior, EnterOtherLayerBehavior, EquipItemBehavior,
              GlobalDictionaryBehavior, ItemClickBehavior, MonsterUseSkillBehavior, NextRoundBehavior,
              NormalAttackBehavior, PickupItemBehavior, PlayEffectBehavior, PopTipBehavior, RemoveEntityBehavior,
              RemoveItemFromItemBagBehavior, RemoveItemFromScrollBagBehavior, UnequipItemBehavior, UseUpItemBehavior,
              WoodenPlacardBehavior>();
}

}  // namespace velmora::pve
