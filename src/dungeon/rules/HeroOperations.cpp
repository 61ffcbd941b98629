/*
 * Carries out what a hero does with items, scrolls, clicks and professions by wrapping each change
 * to the hero in the run's hooks. Some before-hooks can stop a change by making the item invalid,
 * which the code tests after the call. Changes to equipment and professions also stand between two
 * attribute snapshots, so the order of hook, snapshot and change decides what the comparison
 * covers. Prices are worked out here too, from reductions that the hooks add up.
 */
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/PveDataDefaultTrait.h"

namespace velmora::pve::GlobalInterfaceHelper {

Ref<ItemBase> AddItemToItemBag(HeroEntity& hero, int itemTableId, int itemCount) {
  HookRegistry& hooks = hero.pve->hooks;
  hooks.Call(&IBeforeAddItemToItemBag::BeforeAddItemToItemBag, hero, itemTableId);
  const auto item = hero.AddItemToItemBagByTableId(itemTableId, itemCount);
  if (!item) return nullptr;
  hooks.Call(&IAfterAddItemToItemBag::AfterAddItemToItemBag, hero, *item, itemCount);
  // Switched off before the equipping below can switch it on; the other way round, an item put on
  // at once would fall silent.
  ChangeInterfacesOnEquipment(*item, false);
  const auto equipment = item.As<EquipmentBase>();
  if (equipment && !hero.IsItemEquiped(equipment->Part())) AddItemToEquipmentBagBySerialId(hero, item->serialId);
  return item;
}

Ref<ItemBase> RemoveItemFromItemBagBySerialId(HeroEntity& hero, int itemSerialId, int count) {
  const auto item = hero.GetItemFromItemBagBySerialId(itemSerialId);
  if (!item) return nullptr;
  hero.pve->hooks.Call(&IBeforeItemRemoveFromBag::BeforeItemRemoveFromBag, hero, *item);
  // An implementer of the hook above keeps the item in the bag by making it invalid.
  return item->IsValid() ? hero.RemoveItemFromItemBagBySerialId(itemSerialId, count) : nullptr;
}

Ref<ItemBase> AddItemToEquipmentBagBySerialId(HeroEntity& hero, int itemSerialId) {
  Pve& pve = *hero.pve;
  pve.hooks.Call(&IBeforeItemAddToEquipment::BeforeItemAddToEquipment, hero, itemSerialId);
  pve.snapshots.BuildAttributesBefore();
  const auto item = hero.AddItemToEquipmentBagBySerialId(itemSerialId);
  if (!item || !item->IsValid()) return item;
  // Comes before the after-hook, so that the item's own traits can already answer it, and before
  // the second snapshot, so that its attributes count in the change.
  ChangeInterfacesOnEquipment(*item, true);
  pve.hooks.Call(&IAfterItemAddToEquipment::AfterItemAddToEquipment, hero, *item);
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::Equipment());
  return item;
}

Ref<ItemBase> RemoveItemFromEquipmentBag(HeroEntity& hero, int itemSerialId) {
  Pve& pve = *hero.pve;
  const auto item = hero.GetItemFromEquipmentBagBySerialId(itemSerialId);
  if (!item || !item->IsValid()) return nullptr;
  pve.hooks.Call(&IBeforeItemRemoveFromEquipment::BeforeItemRemoveFromEquipment, hero, *item);
  pve.snapshots.BuildAttributesBefore();
  const int maxBefore = hero.GetFinalAttribute(AttributeDefine::HPMax);

  // What the item is worth shows only once it is off, since a suit may go with it.
  const int place = hero.RemoveItemFromEquipmentBag(item);
  // Called before the HP are read, so that whatever its implementers take away is part of the
  // loss.
  pve.hooks.Call(&IAfterItemRemoveFromEquipment::AfterItemRemoveFromEquipment, hero, item->tableId);
  const int hp = hero.GetFinalAttribute(AttributeDefine::HP);
  const int loss = maxBefore - hero.GetFinalAttribute(AttributeDefine::HPMax);
  // If the maximum falls from 120 to 90, the loss is 30: a hero with 30 HP keeps the item on, one
  // with 31 may take it off. An item that costs no maximum passes whatever the HP.
  if (loss > 0 && loss >= hp) {
    pve.Notices().PopTip("UIPvePopupTips1");
    hero.PutBackOn(item, place);
    // The hook above has already announced the removal, so the suits are worked out again with the
    // item back in its place.
    PveDataDefaultTrait::RefreshSuits(hero);
    return nullptr;
  }
  hero.AddItemToItemBagByEquipmentBag(item);
  PveLog::Info("装备背包卸下：{0}", *item);
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::Equipment());
  return item;
}

void ChangeInterfacesOnEquipment(ItemBase& item, bool isAdd) {
  // A pointer to a virtual member still reaches each object's own override, such as the one in
  // Hooked.
  const auto change = isAdd ? &RunObject::RegistTraitInterface : &RunObject::UnRegistTraitInterface;
  for (const auto& trait : item.GetTraits()) ((*trait).*change)();
  for (const auto& property : item.Attributes().GetAttributes()) ((*property).*change)();
  (item.*change)();
}

Ref<ItemBase> AddItemToScrollBag(HeroEntity& hero, int itemTableId, DistributeItemType type, int itemCount,
                                 OptionalPosition from) {
  Pve& pve = *hero.pve;
  pve.hooks.Call(&IBeforeScrollAddToBag::BeforeScrollAddToBag, hero);
  auto scroll = hero.AddItemToScrollBag(itemTableId, type, itemCount);
  if (!scroll) return nullptr;
  // An implementer may swap the scroll, since the hook gets the Ref itself; the later hook and the
  // client then see the new one. It has to leave a scroll there, because the next line
  // dereferences it.
  pve.hooks.Call(&IScollTransform::ScollTransform, hero, scroll);
  pve.hooks.Call(&IAfterScrollAddToBag::AfterScrollAddToBag, hero, *scroll);
  DistributeItemBehavior::ClientAddItemToScrollBag(pve, scroll->serialId, scroll->tableId, from);
  return scroll;
}

Ref<ItemBase> RemoveItemFromScrollBagBySerialId(HeroEntity& hero, int itemSerialId, HandleScrollType how, bool isUse,
                                                int count) {
  Pve& pve = *hero.pve;
  const auto stack = hero.GetItemFromScrollBagBySerialId(itemSerialId);
  if (!stack) return nullptr;
  pve.hooks.Call(&IBeforeScrollRemoveFromBag::BeforeScrollRemoveFromBag, hero, *stack);
  const auto removed = stack->IsValid() ? hero.RemoveItemFromScrollBagBySerialId(itemSerialId, count) : nullptr;
  if (!removed) return nullptr;
  pve.hooks.Call(&IAfterScrollRemoveFromBag::AfterScrollRemoveFromBag, hero, *removed, how);
  if (isUse) pve.hooks.Call(&ICopyScroll::CopyScroll, hero, removed->tableId);
  RemoveItemFromScrollBagBehavior::ClientRemoveItemFromScrollBag(pve, itemSerialId, removed->tableId);
  return removed;
}

// Whoever makes the item invalid takes the click away from the later phases.
void ItemClick(HeroEntity& hero, ItemBase& item) {
  // Validity is tested between the phases only: within one phase the remaining implementers are
  // still called.
  HookRegistry& hooks = hero.pve->hooks;
  if (item.IsValid()) hooks.Call(&IBeforeItemClick::BeforeItemClick, hero, item);
  if (item.IsValid()) hooks.Call(&IOnItemClick::OnItemClick, hero, item);
  if (item.IsValid()) hooks.Call(&IAfterItemClick::AfterItemClick, hero, item);
}

bool LevelupProfession(HeroEntity& hero, int professionTableId) {
  Pve& pve = *hero.pve;
  const auto profession = hero.GetProfessionById(professionTableId);
  pve.snapshots.BuildAttributesBefore();
  if (!profession || !hero.LevelupProfession(*profession)) return false;
  pve.hooks.Call(&IAfterLevelupProfession::AfterLevelupProfession, hero, professionTableId,
                 profession->professionAttributeTableId);
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::Profession());
  pve.FireEvent(ProfessionChangeClientEvent());
  return true;
}

std::vector<int> PveProfessionIds(HeroEntity& hero, int layerCount) {
  std::vector<int> ids;
  hero.pve->hooks.ForEach<IPveProfessionSelect>([&](IPveProfessionSelect& hook) {
    std::ranges::copy(hook.PveProfessionSelect(hero, layerCount), std::back_inserter(ids));
  });
  return ids;
}

int GetReducingConsumptionCoins(EntityBase& payer, ConsumeCoinsChannel channel, int baseValue, bool isShow) {
  const auto reduction = [&](ValueChangeType type) {
    return payer.pve->hooks.Sum(&IReducingConsumptionCoins::ReducingConsumptionCoins, payer, type, channel, isShow);
  };
  // Each implementer is asked twice for one price, first for the amount and then for the
  // percentage.
  const int fixed = reduction(ValueChangeType::FixedValue);
  return CalculateFixedAndPercentageValue(baseValue, fixed, reduction(ValueChangeType::Percentage));
}

// A base of 50, a reduction of 10 and 25 percent give 4000 hundredths and then 4000 * 75 = 300000
// for the single division at the end, which drops the fraction. A negative base counts as 0, and a
// reduction above the base or a percentage above 100 gives 0.
int CalculateFixedAndPercentageValue(int baseValue, int fixValue, int percentValue) {
  const int64_t hundredths = std::max<int64_t>(0, int64_t{std::max(0, baseValue)} * 100 - fixValue * 100);
  return static_cast<int>(hundredths * std::max(0, 100 - percentValue) / PveDefine::PercentDefineSqrt);
}

}  // namespace velmora::pve::GlobalInterfaceHelper
