/*
 * Carries out behaviours that finish within one call, such as giving items, changing attributes,
 * casting a skill or closing a panel. A behaviour comes from a table row, where Setup reads the
 * cells, or from a static Create, which binds it and sets its members without Setup. Execute then
 * passes the work to the board, combat, rounds or an event, and its outcome tells
 * BehaviorBase::Run whether to remember it. The static Client functions fire a client event and
 * change nothing in the run themselves.
 */
#include "dungeon/behaviours/ImmediateBehaviors.h"

#include "dungeon/Rules.h"
#include "dungeon/SavedCounts.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {
namespace {

// Run keeps this in eventState, so a group that waits at a later step passes over the finished one
// until ResetState.
constexpr BehaviorState kDone = BehaviorState::Success;
// Done, and done again whenever the group is handled.
constexpr BehaviorState kRepeats = BehaviorState::None;

class AddProfessionSlotBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    const auto hero = HeroForStep(*pve, "a new profession slot");
    // With no hero the step still counts as done, so the behaviours after it in the group go on.
    if (!hero) return kDone;
    hero->SetProfessionSlotCount(hero->GetProfessionSlotCount() + 1);
    // Fired after the count is set, so a listener that reads the count finds the new one.
    pve->FireEvent(ProfessionChangeClientEvent());
    return kDone;
  }
};

// No cell names a trait, so one made from a row gives none.
class AddTraitBehavior final : public TableBehavior {
  std::vector<int> traits;
  PVE_SAVED(TableBehavior, traits);

  BehaviorState Execute() override {
    pve->Board().SendAddTraitEvent(m_OwnerSerialId, traits);
    return kDone;
  }
};

// A door opens only once.
class EnterOrExitDarkRoomBehavior final : public TableBehavior {
  enum class EnterOrExitDarkroomType { None, Enter, Exit } enterOrExit{};
  int darkRoomTableId = 0;
  PVE_PARAMS(enterOrExit, darkRoomTableId);

  BehaviorState Execute() override {
    // The exchange clears enterOrExit before the room is entered or left. The member is also saved
    // and ResetState does not touch it, so a later run, even after a reset or a load, takes the
    // default branch and just logs. In a row, 1 enters and 2 exits.
    switch (std::exchange(enterOrExit, {})) {
      case EnterOrExitDarkroomType::Enter: pve->Rounds().EnterDarkroom(darkRoomTableId); break;
      case EnterOrExitDarkroomType::Exit: pve->Rounds().ExitDarkroom(); break;
      default: PveLog::Warning("行为表格错误 {0} entitytableId {1}", ClassName(), Owner() ? Owner()->tableId : 0);
    }
    return kDone;
  }
};

// Changes a named number of the run: type 1 sets it, 2 adds to it and 3 subtracts from it. With an
// empty type cell nothing changes and the step still succeeds.
class GlobalDictionaryBehavior final : public TableBehavior {
  std::string key;
  enum class GlobalDictionaryValueChangeType { none, set, add, sub } type{};
  int value = 0;
  PVE_PARAMS(key, type, value);

  BehaviorState Execute() override {
    using enum GlobalDictionaryValueChangeType;
    // Data() is the current state, so while a dark room is played the change goes to that room's
    // dictionary.
    auto& values = Data().globalDictionary;
    if (type == set) {
      values[key] = value;
      PveLog::Warning("全局数据 {0} 变为 {1}", key, value);
    } else if (type == add) {
      // The sum stops at the ends of an int: 2147483000 with 1000 added becomes 2147483647.
      values[key] = AddToCount(values[key], value);
      PveLog::Warning("全局数据 {0} 增加 {1} 当前 {2}", key, value, values[key]);
    } else if (type == sub) {
      // Widened before the minus sign because the lowest int has no positive twin: subtracting
      // -2147483648 must add 2147483648, which fits in an int64_t but not in an int.
      values[key] = AddToCount(values[key], -int64_t{value});
      PveLog::Warning("全局数据 {0} 减少 {1} 当前 {2}", key, value, values[key]);
    }
    return kDone;
  }
};

class MonsterUseSkillBehavior final : public TableBehavior {
  int skillTableId = 0;
  PVE_PARAMS(skillTableId);

  BehaviorState Execute() override {
    // An owner that has left the run casts nothing, and the step still counts as done.
    if (const auto owner = Owner())
      EntityHelper::CastAtRandomTarget(*owner, skillTableId, SkillSource::Monster, owner->serialId);
    return kDone;
  }
};

class PickupItemBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    pve->Board().SendPickupItemEvent(pve->GetHeroSerialId(), m_OwnerSerialId);
    // Run turns this None into Success and leaves eventState empty, so if a later step of the
    // group waits, the request is sent again each time the group is handled.
    return kRepeats;
  }
};

// A place to save the run.
class WoodenPlacardBehavior final : public TableBehavior {
  BehaviorState Execute() override {
    // As the outcome is remembered, a group waiting at a later step does not ask for another save.
    pve->FireEvent(SavePveBattleDataClientEvent());
    return kDone;
  }
};

}  // namespace

Ref<AddEntityBehavior> AddEntityBehavior::Create(EntityBase& owner, int entityTableId) {
  return MakeBehavior<AddEntityBehavior>(owner, entityTableId);
}

void AddEntityBehavior::ClientAddEntity(Pve& pve, int serialId, int skillTableId, int traitTableId) {
  pve.FireEvent(AddEntityClientEvent{{serialId, skillTableId, traitTableId}});
}

BehaviorState AddEntityBehavior::Execute() {
  // The new entity is set up from the table row alone and asked for at the front; nothing of the
  // owner is passed on.
  pve->Board().SendAddEntityInBattle(EntitySetupParam(*pve, tableId), AddEntityPosition::Front);
  return kRepeats;
}

// Binds the behaviour to the owner but lets it remove another entity. A serialId of 0 or less
// falls back to the owner.
Ref<RemoveEntityBehavior> RemoveEntityBehavior::Create(EntityBase& owner, int serialId) {
  const auto behavior = MakeBehavior<RemoveEntityBehavior>(owner);
  behavior->serialId = serialId;
  return behavior;
}

void RemoveEntityBehavior::ClientRemoveEntity(Pve& pve, RemoveEntityType removeEntityType, int serialId) {
  pve.FireEvent(RemoveEntityClientEvent{{removeEntityType, serialId}});
}

// One made from a row, or saved before it could name another, removes its owner.
BehaviorState RemoveEntityBehavior::Execute() {
  // With serialId 0 and an owner of 57 this removes 57; with serialId 80 it removes 80 and leaves
  // the owner alone.
  pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Talk, serialId > 0 ? serialId : m_OwnerSerialId);
  return kRepeats;
}

void RemoveItemFromItemBagBehavior::ClientRemoveItemFromItemBag(Pve& pve, int serialId, int tableId) {
  pve.FireEvent(RemoveItemFromItemBagClientEvent{{serialId, tableId}});
}

BehaviorState RemoveItemFromItemBagBehavior::Execute() {
  // The same request as in UseUpItemBehavior, but here it is repeated if the group is handled
  // again while a later step waits.
  pve->Board().SendItemRemoveFromItemBagEvent(pve->GetHeroSerialId(), m_OwnerSerialId);
  return kRepeats;
}

void RemoveItemFromScrollBagBehavior::ClientRemoveItemFromScrollBag(Pve& pve, int serialId, int tableId) {
  pve.FireEvent(RemoveItemFromScrollBagClientEvent{{serialId, tableId}});
}

BehaviorState RemoveItemFromScrollBagBehavior::Execute() {
  pve->Board().SendItemRemoveFromScrollBagEvent(pve->GetHeroSerialId(), m_OwnerSerialId, true);
  return kRepeats;
}

Ref<PopTipBehavior> PopTipBehavior::Create(EntityBase& owner, std::string tip) {
  const auto behavior = MakeBehavior<PopTipBehavior>(owner);
  behavior->tip = std::move(tip);
  return behavior;
}

void PopTipBehavior::ClientPopTip(Pve& pve, std::string tip) { pve.FireEvent(PopTipClientEvent{{std::move(tip)}}); }

BehaviorState PopTipBehavior::Execute() {
  ClientPopTip(*pve, tip);
  return kDone;
}

BehaviorState UseUpItemBehavior::Execute() {
  // Removes the owner from the hero's bag once for each trigger; the remembered outcome keeps a
  // waiting group from asking twice.
  pve->Board().SendItemRemoveFromItemBagEvent(pve->GetHeroSerialId(), m_OwnerSerialId);
  return kDone;
}

BehaviorState ItemClickBehavior::Execute() {
  const auto item = Owner().As<ItemBase>();
  // The hero is looked up after the owner has proved to be an item. If either is missing the click
  // does nothing, yet the group goes on.
  const auto hero = item ? HeroForStep(*pve, "a click on an item") : nullptr;
  if (hero) GlobalInterfaceHelper::ItemClick(*hero, *item);
  return kDone;
}

// Makes a behaviour with a single change and no description or icon. Setup is not called, so the
// bonus that the PromoteAttributeByNpc hooks add to a row's value is not added here.
Ref<AttributeChangeBehavior> AttributeChangeBehavior::Create(EntityBase& owner, AttributeChangeType type,
                                                             AttributeDefine attribute, int value) {
  const auto behavior = MakeBehavior<AttributeChangeBehavior>(owner);
  behavior->attributeChangeParams.push_back({type, attribute, value, {}, {}});
  return behavior;
}

Ref<AttributeChangeBehavior> AttributeChangeBehavior::CreateAddByValue(EntityBase& owner, AttributeDefine attribute,
                                                                       int value) {
  return Create(owner, AttributeChangeType::AddByValue, attribute, value);
}

Ref<AttributeChangeBehavior> AttributeChangeBehavior::CreateAddByPercent(EntityBase& owner, AttributeDefine attribute,
                                                                         int value) {
  return Create(owner, AttributeChangeType::AddByPercent, attribute, value);
}

// The value is passed on as given, not negated: the change type alone says that it is taken away.
// The percent form below does the same.
Ref<AttributeChangeBehavior> AttributeChangeBehavior::CreateSubtractByValue(EntityBase& owner,
                                                                            AttributeDefine attribute, int value) {
  return Create(owner, AttributeChangeType::SubtractByValue, attribute, value);
}

Ref<AttributeChangeBehavior> AttributeChangeBehavior::CreateSubtractByPercent(EntityBase& owner,
                                                                              AttributeDefine attribute, int value) {
  return Create(owner, AttributeChangeType::SubtractByPercent, attribute, value);
}

void AttributeChangeBehavior::ClientAttributeChange(Pve& pve, int serialId, AttributeDefine attribute, int finalValue,
                                                    int deltaValue, const AttributeChangeReason& reason) {
  pve.FireEvent(AttributeChangeClientEvent{{serialId, attribute, finalValue, deltaValue, reason}});
}

// Reads one change from a row, in the order type, attribute, value, description and icon.
// ReadCells stops at the first cell that does not parse.
bool AttributeChangeBehavior::Setup(EntityBase& owner, ParamCells cells) {
  AttributeChangeParam& change = attributeChangeParams.emplace_back();
  if (!ReadCells(cells, change.attributeChangeType, change.attributeDefine, change.value, change.DescIndex,
                 change.IconName))
    return false;
  // The hooks are asked once, when the behaviour is made, and get the value as the row gives it. A
  // row value of 20 with hooks that sum to 5 is stored as 25, and Execute uses that number from
  // then on.
  change.value += pve->hooks.Sum(&IPromoteAttributeByNpc::PromoteAttributeByNpc, owner, change.value);
  return true;
}

BehaviorState AttributeChangeBehavior::Execute() {
  const auto owner = Owner();
  // The reason names the entity that GetOwner() gives for the behaviour's owner. Once that owner
  // has left the run, its remembered serial id stands in.
  const auto reason = AttributeChangeReason::Behavior(owner ? owner->GetOwner()->serialId : m_OwnerSerialId);
  for (const AttributeChangeParam& change : attributeChangeParams) {
    // One event for each change, in list order. They carry the hero's serial id whichever entity
    // holds the behaviour.
    pve->Combat().SendAttributeChangeEvent(pve->GetHeroSerialId(), m_OwnerSerialId, change.attributeDefine,
                                           change.value, change.attributeChangeType, reason);
  }
  return kDone;
}

Ref<CloseUIBehavior> CloseUIBehavior::Create(EntityBase& owner, int uiId) {
  return MakeBehavior<CloseUIBehavior>(owner, uiId);
}

void CloseUIBehavior::ClientCloseUI(Pve& pve, int uiId) { pve.FireEvent(CloseUIClientEvent{{uiId}}); }

BehaviorState CloseUIBehavior::Execute() {
  ClientCloseUI(*pve, uiId);
  return kDone;
}

Ref<DistributeItemBehavior> DistributeItemBehavior::Create(EntityBase& owner, const std::vector<int>& tableIds) {
  return MakeBehavior<DistributeItemBehavior>(owner, tableIds);
}

void DistributeItemBehavior::ClientDistributeItem(Pve& pve, DistributeItemType type, int itemTableId, int itemCount,
                                                  OptionalPosition from) {
  // Wraps the single item in a list, so both forms end in the same client event.
  ClientDistributeItem(pve, type, {{itemTableId, itemCount}}, from);
}

void DistributeItemBehavior::ClientDistributeItem(Pve& pve, DistributeItemType type,
                                                  std::vector<DistributeItemInfo> items, OptionalPosition from) {
  pve.FireEvent(DistributeItemClientEvent{{type, std::move(items), from}});
}

void DistributeItemBehavior::ClientAddItemToScrollBag(Pve& pve, int serialId, int tableId, OptionalPosition from) {
  pve.FireEvent(AddItemToScrollBagClientEvent{{serialId, tableId, from}});
}

// Rolls the loot here, when the behaviour is made, and not when it runs: the items are settled
// before the player triggers it, and running it again gives the same ones. The magic find is
// different, as its id is just kept for Execute to use.
bool DistributeItemBehavior::Setup(EntityBase&, ParamCells cells) {
  int lootType = 0, lootId = 0;
  if (!ReadCells(cells, lootType, lootId, magicFindId)) return false;
  AddItems(pve->RollLootIds(lootType, lootId, LootGoodsType::Entity));
  return true;
}

void DistributeItemBehavior::AddItems(const std::vector<int>& itemTableIds) {
  // Ids are added one at a time with a count of 1, so an id that was rolled twice counts twice.
  for (const int id : itemTableIds) AddItem(items, id, 1);
}

// A lucky find stays in the list, and is given again if the behaviour runs again.
BehaviorState DistributeItemBehavior::Execute() {
  const auto owner = Owner();
  // Asked for at each run and added to the rolled items before the event is fired, so both go out
  // together.
  AddItems(EntityHelper::GetMagicFindEntityIds(*pve, magicFindId));
  // This event asks the rules to give the items; DistributeItemClientEvent, which
  // ClientDistributeItem fires, is a separate one. If the owner has left the run, the position is
  // empty.
  pve->FireEvent(
      DistributeItemEvent{DistributeItemType::ItemAddToBag, items, owner ? owner->entityPosition : OptionalPosition()});
  return kDone;
}

Ref<EquipItemBehavior> EquipItemBehavior::Create(EntityBase& owner, int itemSerialId) {
  const auto behavior = MakeBehavior<EquipItemBehavior>(owner);
  behavior->serialId = itemSerialId;
  return behavior;
}

void EquipItemBehavior::ClientEquipItem(Pve& pve, int tableId) { pve.FireEvent(EquipItemClientEvent{tableId}); }

BehaviorState EquipItemBehavior::Execute() {
  // A serialId of 0 or less means the owner itself, as for a behaviour made from a row that names
  // no other item.
  const int itemId = serialId > 0 ? serialId : m_OwnerSerialId;
  const auto hero = HeroForStep(*pve, "putting on an item");
  const auto item = hero ? GlobalInterfaceHelper::AddItemToEquipmentBagBySerialId(*hero, itemId) : nullptr;
  // A missing hero and an item that could not be put on both end here. Unlike the steps that pass
  // as done without a hero, this stops the group, so later steps do not act as if the item were
  // worn.
  if (!item) return BehaviorState::Failure;
  // Sent once the item is in the equipment bag, and by table id: the client event does not say
  // which single item it was.
  ClientEquipItem(*pve, item->tableId);
  return kDone;
}

Ref<UnequipItemBehavior> UnequipItemBehavior::Create(EntityBase& owner, int itemSerialId) {
  const auto behavior = MakeBehavior<UnequipItemBehavior>(owner);
  behavior->serialId = itemSerialId;
  return behavior;
}

void UnequipItemBehavior::ClientUnequipItem(Pve& pve, int tableId) { pve.FireEvent(UnequipItemClientEvent{tableId}); }

BehaviorState UnequipItemBehavior::Execute() {
  // The same fallback as for putting on: with no serialId the owner is the item taken off.
  const int itemId = serialId > 0 ? serialId : m_OwnerSerialId;
  const auto hero = HeroForStep(*pve, "taking off an item");
  const auto item = hero ? GlobalInterfaceHelper::RemoveItemFromEquipmentBag(*hero, itemId) : nullptr;
  // Nothing was taken off, so the client is not told and the rest of the group does not run.
  if (!item) return BehaviorState::Failure;
  ClientUnequipItem(*pve, item->tableId);
  return kDone;
}

BehaviorState NextRoundBehavior::Execute() {
  // Lowers the flag in the current state, the dark room's while one is played. No round is started
  // from here.
  Data().waitForPlayer = false;
  return kDone;
}

Ref<NormalAttackBehavior> NormalAttackBehavior::Create(EntityBase& owner, int casterSerialId, int targetSerialId,
                                                       int skillTableId, bool isCounterAttack) {
  // The constructor takes isCounterAttack before skillTableId, the reverse of Create. An int and a
  // bool convert into each other, so take care with the order when changing either list.
  return MakeBehavior<NormalAttackBehavior>(owner, casterSerialId, targetSerialId, isCounterAttack, skillTableId);
}

BehaviorState NormalAttackBehavior::Execute() {
  const auto caster = pve->GetEntity(casterSerialId);
  const auto target = pve->GetEntity(targetSerialId);
  // Both are looked up by id at the moment of the attack, since either may have left the run after
  // the behaviour was made. Two that are not enemies fail as well, which stops the group before
  // its later steps.
  if (!caster || !target || !EntityHelper::IsEnemy(*caster, *target)) return BehaviorState::Failure;
  pve->Combat().SendUseSkillEvent(casterSerialId, targetSerialId, skillTableId, SkillSource::NormalAttack, -1,
                                  isCounterAttack);
  return kDone;
}

BehaviorState EnterOtherLayerBehavior::Execute() {
  // Asks for the change of layer by event. The outcome is not remembered, so handling a waiting
  // group again asks again.
  pve->FireEvent(EnterOtherLayerEvent{enterOtherLayerType, layerId});
  return kRepeats;
}

void PlayEffectBehavior::PlayEffect(Pve& pve, int ownerSerialId, int targetSerialId, const std::string& effect,
                                    float delay) {
  // An empty name means no effect, so callers can pass on a table's text without testing it first.
  if (effect.empty()) return;
  // Designated initialisers must follow the order in which the members are declared, so reordering
  // those in the event's data stops this from compiling.
  pve.FireEvent(PlayEffectClientEvent{
      {.targetSerialId = targetSerialId, .effect = effect, .delay = delay, .ownerSerialId = ownerSerialId}});
}

BehaviorState PlayEffectBehavior::Execute() {
  // Played from the owner on the stored target without delay; the static function is the way to
  // ask for one.
  PlayEffect(*pve, m_OwnerSerialId, targetSerialId, effect, 0);
  return kDone;
}

// Makes these classes known to the registry, which supplies the names that tables and saved runs
// use. The classes of the unnamed namespace above cannot be named in another source file, so they
// have to be registered here, and a new one needs its place in this list.
void RegisterImmediateBehaviors(ClassRegistry& classes) {
  classes.Add<AddEntityBehavior, AddProfessionSlotBehavior, AddTraitBehavior, AttributeChangeBehavior, CloseUIBehavior,
              DistributeItemBehavior, EnterOrExitDarkRoomBehavior, EnterOtherLayerBehavior, EquipItemBehavior,
              GlobalDictionaryBehavior, ItemClickBehavior, MonsterUseSkillBehavior, NextRoundBehavior,
              NormalAttackBehavior, PickupItemBehavior, PlayEffectBehavior, PopTipBehavior, RemoveEntityBehavior,
              RemoveItemFromItemBagBehavior, RemoveItemFromScrollBagBehavior, UnequipItemBehavior, UseUpItemBehavior,
              WoodenPlacardBehavior>();
}

}  // namespace velmora::pve
