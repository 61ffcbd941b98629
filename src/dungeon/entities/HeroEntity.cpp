/*
 * Keeps the hero's item, equipment and scroll bags and moves items between them. A table id names
 * a kind of item, a serial id one entity. TakeFrom lifts out a stack or part of one and leaves it
 * without owner, invalid and with its interfaces off; PutInto gives it an owner and makes it valid
 * again. Worn items come off through RemoveItemFromEquipmentBag instead, which only touches the
 * list and the interfaces. The hero also listens for its own death and can be revived by an item
 * in the item bag.
 */
#include "dungeon/entities/HeroEntity.h"

#include "dungeon/Rules.h"
#include "dungeon/SavedCounts.h"

namespace velmora::pve {
namespace {

// The member pointer lets one search serve both table ids and serial ids. The first match wins,
// which in the sorted item bag is the stack with the lowest serial id.
Ref<ItemBase> Find(const HeroEntity::Items& bag, int IPveEntity::*key, int value) {
  const auto found = FindIf(bag, [&](const auto& item) { return (*item).*key == value; });
  return found ? *found : nullptr;
}

}  // namespace

void HeroEntity::Setup(const EntitySetupParam& setup) {
  EntityBase::Setup(setup);
  m_CampDefine = CampDefine::Hero;
  remainBetweenLayer = true;
  RegistTraitInterface();
}

void HeroEntity::BuildDefaultAttributes() {
  using enum AttributeDefine;
  EntityBase::BuildDefaultAttributes();
  // The three starting values must be set by now, as they are copied here. HP and HPMax both begin
  // at Blood, so the hero starts with full health. `this->` is needed because `using enum` makes
  // plain Attack and Intelligence mean the enumerators.
  Attributes().AddAttributes({{Attack, this->Attack},
                              {HPMax, Blood},
                              {HP, Blood},
                              {Intelligence, this->Intelligence},
                              {AncientCoins, 0},
                              {HitRate, 100},
                              {Crit, 150},
                              {CritRateMax, 40},
                              {DodgeRate, 0},
                              {DodgeRateMax, 40}});
  for (const AttributeDefine attribute : {CritRate, PhysicalResistanceIgnoreRate, AttandentAllAttributeAddByPercent,
                                          ShieldEffectAddByPercent, AllAssistSkillRoundAdd, AllDamageSubtractByPercent,
                                          AllRecoveryEffectAddByPercent, AllAssistEffectAddByPercent}) {
    AddAttribute(attribute, 0);
  }
  AddAttribute(UseSkillStar, 5);
  for (const AttributeDefine attribute :
       {FireDamageSubtractByPercent, IceDamageSubtractByPercent, WindDamageSubtractByPercent,
        AllWaysToGetExplorationPoints, DodgeIgnoreRate, BlockRate, Attandent6, AttackSubtractByValueToEnemy,
        PhysicalDamageAddByValue, PhysicalDamageSubtractByPercent, MagicDamageSubtractByPercent, CureEffectAddByPercent,
        AllWaysToGetExplorationPointsAddByValue}) {
    AddAttribute(attribute, 0);
  }
}

void HeroEntity::Restore() {
  EntityBase::Restore();
  for (const auto& item : bagItems) {
    item->Restore();
    // Items that lie in the bag must not act, so their interfaces go off again after the restore.
    // The worn items below are left as Restore leaves them.
    GlobalInterfaceHelper::ChangeInterfacesOnEquipment(*item, false);
  }
  for (const auto& scroll : scrollItems) scroll->Restore();
  for (const auto& item : equipmentItems) item->Restore();
  // Whether the hero listens for a revival is worked out again from the bag's contents.
  if (HaveItemFromItemBagByTableId(PveDefine::DungeonScapegoatId))
    pve->hooks.RegistInterfaces<ICheckEntityRevive>(*this);
}

void HeroEntity::OnEntityDie(EntityBase& decedent) {
  if (&decedent != this) return;
  pve->Notices().SendBattleFinish();
  Buffs().RemoveAllBuffs();
}

// Revives the hero at full HP for one scapegoat item. The item is looked up before HP is touched,
// so without one the hero stays down. With a stack of 2, the first revival leaves 1 and the hook
// in place; the second empties the stack and unregisters the hook.
void HeroEntity::CheckEntityRevive(EntityBase& entity) {
  if (&entity != this || GetFinalAttribute(AttributeDefine::HP) > 0) return;
  const auto scapegoat = Find(bagItems, &IPveEntity::tableId, PveDefine::DungeonScapegoatId);
  if (!scapegoat) return;
  SetAttribute(AttributeDefine::HP, GetFinalAttribute(AttributeDefine::HPMax));
  RemoveItemFromItemBagBySerialId(scapegoat->serialId, 1);
  pve->Notices().SendReviveByItemBag(scapegoat->tableId);
  if (!HaveItemFromItemBagByTableId(scapegoat->tableId)) pve->hooks.UnRegistInterfaces<ICheckEntityRevive>(*this);
}

Ref<ItemBase> HeroEntity::FindCarriedItem(int itemSerialId) const {
  for (const Items* bag : {&bagItems, &scrollItems, &equipmentItems}) {
    if (auto item = Find(*bag, &IPveEntity::serialId, itemSerialId)) return item;
  }
  return nullptr;
}

// Only the item bag is sorted after the insertion. The other two keep the order in which things
// were put in, so the bag is told apart by its address.
void HeroEntity::PutInto(Items& bag, const Ref<ItemBase>& item) {
  item->SetOwner(serialId);
  item->SetValid(true);
  bag.push_back(item);
  if (&bag == &bagItems) SortItemBagItems(bag);
}

// As (table id, serial id), the items (5, 9), (3, 12), (5, 2) become (3, 12), (5, 2), (5, 9).
void HeroEntity::SortItemBagItems(Items& bagItemsSort) {
  std::ranges::stable_sort(bagItemsSort, {}, [](const auto& each) { return std::pair(each->tableId, each->serialId); });
}

void HeroEntity::SetBloodAttackIntel(int blood, int attack, int intelligence) {
  Blood = blood;
  Attack = attack;
  Intelligence = intelligence;
}

// Part of a stack comes out as a new entity.
Ref<ItemBase> HeroEntity::TakeFrom(Items& bag, int itemSerialId, int count) {
  const auto stack = Find(bag, &IPveEntity::serialId, itemSerialId);
  if (!stack || count < 1 || stack->count < count) {
    PveLog::Info("没有足够物品 {0}，当前 ：{1} 需要 ： {2}", stack ? stack->ToString() : "-1", stack ? stack->count : 0,
                 count);
    return nullptr;
  }
  // Taking 2 from a stack of 5 leaves 3 and yields a new entity with its own serial id. Taking all
  // 5 yields the stack itself, serial id included. The new entity is made before any count
  // changes, so a failure leaves the bag as it was.
  const auto taken = stack->count == count ? stack : EntityHelper::CreateEntity(*pve, stack->tableId);
  if (!taken) return nullptr;
  stack->count -= count;
  PveLog::Info("背包减少：{0} 当前 {1} 减少了 {2}", *stack, stack->count, count);
  if (taken == stack) RemoveFirst(bag, stack);
  // This has to follow the subtraction: when the whole stack is taken, `taken` and `stack` are one
  // object, whose count has just dropped to 0.
  taken->count = count;
  // From here until PutInto the item belongs to nobody and does not act.
  taken->SetOwner(-1);
  taken->SetValid(false);
  GlobalInterfaceHelper::ChangeInterfacesOnEquipment(*taken, false);
  return taken;
}

Ref<ItemBase> HeroEntity::GetItemFromItemBagBySerialId(int itemSerialId, bool isByChangeAtt) const {
  const auto item = Find(bagItems, &IPveEntity::serialId, itemSerialId);
  return item && isByChangeAtt && item->isChangeAtt ? nullptr : item;
}

HeroEntity::Items HeroEntity::GetItemFromItemBagByTableId(int itemTableId) const {
  Items stacks;
  std::ranges::copy_if(bagItems, std::back_inserter(stacks),
                       [&](const auto& item) { return item->tableId == itemTableId; });
  return stacks;
}

int HeroEntity::GetItemCountFromItemBagByTableId(int itemTableId) const {
  int count = 0;
  for (const auto& stack : GetItemFromItemBagByTableId(itemTableId)) count = AddToCount(count, stack->count);
  return count;
}

int HeroEntity::GetItemCountFromItemBagBySerialId(int itemSerialId) const {
  const auto stack = GetItemFromItemBagBySerialId(itemSerialId);
  return stack ? stack->count : 0;
}

Ref<ItemBase> HeroEntity::AddItemToItemBagByTableId(int itemTableId, int itemCount) {
  // Items split off for changing are passed over, so that new ones never merge into them. When
  // there is no plain stack a new one is started, and only then does the obtain event run.
  const auto plain =
      FindIf(bagItems, [&](const auto& item) { return item->tableId == itemTableId && !item->isChangeAtt; });
  if (plain) (*plain)->count = AddToCount((*plain)->count, itemCount);
  const auto stack = plain ? *plain : AddNewItemToItemBagByTableId(itemTableId, itemCount);
  if (!stack) return nullptr;
  if (itemTableId == PveDefine::DungeonScapegoatId) pve->hooks.RegistInterfaces<ICheckEntityRevive>(*this);
  PveLog::Info("物品背包增加：{0} {1}", *stack, stack->count);
  return stack;
}

Ref<ItemBase> HeroEntity::AddNewItemToItemBagByTableId(int itemTableId, int itemCount) {
  const auto item = EntityHelper::CreateEntity(*pve, itemTableId);
  if (!item) return nullptr;
  // The count is set before the event, so that the item's behaviours see the full stack.
  item->count = itemCount;
  PutInto(bagItems, item);
  item->Behaviors().OnItemObtainEvent();
  return item;
}

// A worn item is a single piece, so a merge adds exactly 1. The entity passed in is then in no
// bag, and its serial id can no longer be looked up; otherwise it becomes a stack of its own.
void HeroEntity::AddItemToItemBagByEquipmentBag(const Ref<ItemBase>& item) {
  const auto stack = Find(bagItems, &IPveEntity::tableId, item->tableId);
  if (stack && !stack->isChangeAtt && !item->isChangeAtt) {
    stack->count = AddToCount(stack->count, 1);
  } else {
    PutInto(bagItems, item);
  }
}

Ref<ItemBase> HeroEntity::RemoveItemFromItemBagBySerialId(int itemSerialId, int count) {
  return TakeFrom(bagItems, itemSerialId, count);
}

Ref<ItemBase> HeroEntity::GetItemFromEquipmentBagBySerialId(int itemSerialId) const {
  return Find(equipmentItems, &IPveEntity::serialId, itemSerialId);
}

Ref<ItemBase> HeroEntity::GetItemFromEquipmentBagByTableId(int itemTableId) const {
  return Find(equipmentItems, &IPveEntity::tableId, itemTableId);
}

Ref<ItemBase> HeroEntity::GetItemFromEquipmentBag(EquipmentType part) const {
  for (const auto& item : equipmentItems) {
    if (const auto equipment = item.As<EquipmentBase>(); equipment && equipment->Part() == part) return item;
  }
  return nullptr;
}

// Everything that can rule the item out is checked before the bag changes. Wearing one of a stack
// of 3 leaves 2 in the bag, and the item worn on that part before joins them there. TakeFrom has
// switched the item's interfaces off and nothing here switches them on, unlike in PutBackOn.
Ref<ItemBase> HeroEntity::AddItemToEquipmentBagBySerialId(int itemSerialId) {
  const auto stack = GetItemFromItemBagBySerialId(itemSerialId);
  const auto equipment = stack.As<EquipmentBase>();
  if (!stack) PveLog::Info("没有足够的物品 serialId {0}", itemSerialId);
  if (!equipment || !EntityHelper::GetEntityDefineTable<DREquip>(stack->tableId)) {
    if (stack) PveLog::Info("物品没有配置在装备中 {0}", *stack);
    return nullptr;
  }
  const auto item = TakeFrom(bagItems, itemSerialId, 1);
  if (!item) return nullptr;
  if (const auto worn = GetItemFromEquipmentBag(equipment->Part())) {
    RemoveItemFromEquipmentBag(worn);
    AddItemToItemBagByEquipmentBag(worn);
  }
  PutInto(equipmentItems, item);
  PveLog::Info("装备背包增加：{0}", *item);
  return item;
}

int HeroEntity::RemoveItemFromEquipmentBag(const Ref<ItemBase>& item) {
  // The place must be read before the item leaves the list, as PutBackOn needs it. Owner and
  // validity are left alone, so PutBackOn has no need to set them.
  const int place = IndexOf(equipmentItems, item);
  GlobalInterfaceHelper::ChangeInterfacesOnEquipment(*item, false);
  RemoveFirst(equipmentItems, item);
  return place;
}

void HeroEntity::PutBackOn(const Ref<ItemBase>& item, int place) {
  // The list may have shrunk in the meantime: place 3 in a list of 2 becomes 2, the end.
  equipmentItems.insert(equipmentItems.begin() + Clamp(place, 0, CountOf(equipmentItems)), item);
  GlobalInterfaceHelper::ChangeInterfacesOnEquipment(*item, true);
}

std::vector<int> HeroEntity::GetSuitTableIds() const {
  // An id of 0 or less is an unused slot of the suit and counts as worn; otherwise a suit with
  // fewer pieces could never be complete.
  const auto isWorn = [&](int pieceId) { return pieceId <= 0 || HaveItemFromEquipmentBagByTableId(pieceId); };
  std::vector<int> suits;
  for (const auto& item : equipmentItems) {
    const auto row = EntityHelper::GetEntityDefineTable<DREquip>(item->tableId);
    // Several worn pieces lead to the same suit, which is listed once.
    if (!row || row->SuitId <= 0 || Contains(suits, row->SuitId)) continue;
    const auto suit = TableMgr::GetDataRow<DRSuit>(row->SuitId);
    if (suit && std::ranges::all_of(suit->SuitId, isWorn)) suits.push_back(row->SuitId);
  }
  return suits;
}

Ref<ItemBase> HeroEntity::GetItemFromScrollBag(int itemTableId) const {
  return Find(scrollItems, &IPveEntity::tableId, itemTableId);
}

Ref<ItemBase> HeroEntity::GetItemFromScrollBagBySerialId(int itemSerialId) const {
  return Find(scrollItems, &IPveEntity::serialId, itemSerialId);
}

int HeroEntity::GetScrollNumMax(int itemTableId) {
  if (!EntityHelper::GetEntityDefineTable<DRScroll>(itemTableId)) return 0;
  RefreshScrollNumMax(itemTableId);
  // The lookup cannot throw: the row exists, so the refresh has either found an entry or stored
  // one.
  return m_ScrollNumMax.at(itemTableId);
}

void HeroEntity::RefreshScrollNumMax(int itemTableId) {
  if (m_ScrollNumMax.contains(itemTableId)) return;
  const auto row = EntityHelper::GetEntityDefineTable<DRScroll>(itemTableId);
  if (!row) return;
  // With an UpperLimit of 3 and hooks that add 2, the cap is 5. It is stored and saved with the
  // hero, so hooks that come or go later do not move it.
  m_ScrollNumMax[itemTableId] =
      row->UpperLimit + pve->hooks.Sum(&IScrollCapIncrease::ScrollCapIncrease, *this, itemTableId);
}

void HeroEntity::RemoveItemFromScrollBagByTableId(int itemTableId, int count) {
  throw ClientCoreException(Format("Scrolls {0} cannot be taken out by table id ({1}).", itemTableId, count));
}

Ref<ItemBase> HeroEntity::UnequipItemFromEquipmentBagBySerialId(int itemSerialId) {
  const auto item = GetItemFromEquipmentBagBySerialId(itemSerialId);
  if (!item) return nullptr;
  RemoveItemFromEquipmentBag(item);
  AddItemToItemBagByEquipmentBag(item);
  PveLog::Info("装备背包卸下：{0}", *item);
  return item;
}

Ref<ItemBase> HeroEntity::AddItemToScrollBag(int itemTableId, DistributeItemType type, int itemCount) {
  const int cap = GetScrollNumMax(itemTableId);
  auto stack = GetItemFromScrollBag(itemTableId);
  if (!stack) {
    stack = EntityHelper::CreateEntity(*pve, itemTableId);
    if (!stack) return nullptr;
    PutInto(scrollItems, stack);
  }
  stack->count = AddToCount(stack->count, itemCount);
  // With a cap of 5, adding 3 to a stack of 4 gives 5, but 7 when the type is UnlimitedNum.
  if (type != DistributeItemType::UnlimitedNum) stack->count = std::min(stack->count, cap);
  stack->Behaviors().OnItemObtainEvent();
  PveLog::Info("卷轴背包增加：{0} {1}", *stack, stack->count);
  return stack;
}

Ref<ItemBase> HeroEntity::RemoveItemFromScrollBagBySerialId(int itemSerialId, int count) {
  return TakeFrom(scrollItems, itemSerialId, count);
}

}  // namespace velmora::pve
