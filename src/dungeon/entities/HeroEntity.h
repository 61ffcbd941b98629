#pragma once

#include <map>
#include <vector>

#include "dungeon/entities/Items.h"

namespace velmora {
struct DRProfessionattribute;
}

namespace velmora::pve {

// The player's figure, with its three bags and its professions.
//
// These operations only keep the lists. Rules and screens change the bags through GlobalInterfaceHelper, which also
// runs the hooks and tells the client.
class HeroEntity final : public Hooked<EntityBase, IOnEntityDie>, public ICheckEntityRevive {
 public:
  using Items = std::vector<Ref<ItemBase>>;

  // What the hero started with.
  int Blood = 0;
  int Attack = 0;
  int Intelligence = 0;

  // Before Setup.
  void SetBloodAttackIntel(int blood, int attack, int intelligence);
  void Setup(const EntitySetupParam& setup) override;
  void Restore() override;
  // In any of the three bags.
  Ref<ItemBase> FindCarriedItem(int itemSerialId) const;

  // The item bag: stacks, sorted by table id and serial id.

  const Items& GetItemBagItems() const { return bagItems; }
  // With `isByChangeAtt` an item that has been split off for changing is not found.
  Ref<ItemBase> GetItemFromItemBagBySerialId(int itemSerialId, bool isByChangeAtt = false) const;
  Items GetItemFromItemBagByTableId(int itemTableId) const;
  bool HaveItemFromItemBagByTableId(int itemTableId) const { return !GetItemFromItemBagByTableId(itemTableId).empty(); }
  int GetItemCountFromItemBagByTableId(int itemTableId) const;
  int GetItemCountFromItemBagBySerialId(int itemSerialId) const;
  // Both return the stack that took the items.
  Ref<ItemBase> AddItemToItemBagByTableId(int itemTableId, int itemCount);
  Ref<ItemBase> AddNewItemToItemBagByTableId(int itemTableId, int itemCount);
  void AddItemToItemBagByEquipmentBag(const Ref<ItemBase>& item);
  // What was taken out, as one item that is in no bag. Empty, with nothing changed, when there are too few.
  Ref<ItemBase> RemoveItemFromItemBagBySerialId(int itemSerialId, int count);
  // Items leave the bag one stack at a time, so this takes nothing out.
  void RemoveItemFromItemBagByTableId(int, int) {}
  // By table id and then serial id.
  static void SortItemBagItems(Items& bagItemsSort);

  // The equipment: at most one item for each part, in the order put on.

  const Items& GetEquipmentItems() const { return equipmentItems; }
  Ref<ItemBase> GetItemFromEquipmentBagBySerialId(int itemSerialId) const;
  Ref<ItemBase> GetItemFromEquipmentBagByTableId(int itemTableId) const;
  Ref<ItemBase> GetItemFromEquipmentBag(EquipmentType part) const;
  bool HaveItemFromEquipmentBagByTableId(int itemTableId) const {
    return !!GetItemFromEquipmentBagByTableId(itemTableId);
  }
  bool IsItemEquiped(EquipmentType part) const { return !!GetItemFromEquipmentBag(part); }
  bool IsItemEquiped(const ItemBase& item) const { return GetItemFromEquipmentBagByTableId(item.tableId) == &item; }
  // Wears one item of a bag stack, and puts what it replaces into the bag.
  Ref<ItemBase> AddItemToEquipmentBagBySerialId(int itemSerialId);
  // Takes the item off and switches its effects off, without putting it anywhere. Returns its place in the list.
  int RemoveItemFromEquipmentBag(const Ref<ItemBase>& item);
  // Undoes that.
  void PutBackOn(const Ref<ItemBase>& item, int place);
  // Takes a worn item off and puts it into the bag, with no question asked.
  Ref<ItemBase> UnequipItemFromEquipmentBagBySerialId(int itemSerialId);
  bool CanItemUnequip(EquipmentType) const { return true; }
  // The suits of which every piece is worn.
  std::vector<int> GetSuitTableIds() const;

  // The scroll bag: one stack for each scroll, in the order first found.

  const Items& GetScrollBagItems() const { return scrollItems; }
  Ref<ItemBase> GetItemFromScrollBag(int itemTableId) const;
  Ref<ItemBase> GetItemFromScrollBagBySerialId(int itemSerialId) const;
  // Worked out when first asked for, and fixed from then on.
  int GetScrollNumMax(int itemTableId);
  void RefreshScrollNumMax(int itemTableId);
  Ref<ItemBase> AddItemToScrollBag(int itemTableId, DistributeItemType type, int itemCount);
  Ref<ItemBase> RemoveItemFromScrollBagBySerialId(int itemSerialId, int count);
  // Scrolls are only ever taken out by the stack.
  [[noreturn]] void RemoveItemFromScrollBagByTableId(int itemTableId, int count);

  // Professions

  const std::vector<EntityProfession>& GetProfessions() const { return entityProfessions; }
  Ptr<EntityProfession> GetProfessionById(int professionId);
  int GetProfessionCount() const { return static_cast<int>(entityProfessions.size()); }
  int GetProfessionMaxLevelCount() const;
  int GetProfessionSlotCount() const { return m_ProfessionSlotCount; }
  void SetProfessionSlotCount(int count);
  bool IsCanAddProfession() const { return GetProfessionCount() < m_ProfessionSlotCount; }
  // The offer for the first choice of the run.
  const std::vector<int>& GetProfessionSelectIds() const { return m_ProfessionSelectIds; }
  void AddProfessionSelectId(std::vector<int> ids) { m_ProfessionSelectIds = std::move(ids); }
  // The hero's own profession gets its first level at once and for nothing.
  void AddProfession(int professionTableId, EntityProfessionSource source);
  // Pays for the next step and takes it.
  bool LevelupProfession(EntityProfession& profession);
  Ptr<const DRProfessionattribute> NextStepOf(const EntityProfession& profession) const;
  // The DRProfessionattribute rows whose attributes, and whose traits, the hero is due.
  std::vector<int> GetProfessionAttributes() const;
  std::vector<int> GetProfessionTraits() const;
  // Those that can still rise, in the order learnt.
  std::vector<EntityProfession> GetUpProfessions() const;
  // The ids of up to two professions that can still rise, for a college to offer.
  std::vector<int> GetRandomProfessionList();

 private:
  void BuildDefaultAttributes() override;
  void OnEntityDie(EntityBase& decedent) override;
  void CheckEntityRevive(EntityBase& entity) override;
  void PutInto(Items& bag, const Ref<ItemBase>& item);
  Ref<ItemBase> TakeFrom(Items& bag, int itemSerialId, int count);
  std::vector<int> HighestStepOfEach(int DRProfessionattribute::*group) const;

  Items bagItems;
  Items equipmentItems;
  Items scrollItems;
  std::map<int, int> m_ScrollNumMax;
  std::vector<EntityProfession> entityProfessions;
  std::vector<int> m_ProfessionSelectIds;
  int m_ProfessionSlotCount = 0;

  PVE_SAVED(EntityBase, Blood, Attack, Intelligence, m_ProfessionSlotCount, m_ProfessionSelectIds, entityProfessions,
            m_ScrollNumMax, scrollItems, equipmentItems, bagItems);
};

}  // namespace velmora::pve
