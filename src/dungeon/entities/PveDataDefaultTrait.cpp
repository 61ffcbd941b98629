/*
 * Applies the standing rules of a run whenever one of its hooks is called. Most of the work is
 * keeping bonuses in line with their cause: each attribute or trait carries a source and a key, by
 * which it is found and removed again. Suits and professions are reconciled, so bonuses still due
 * stay as they are; runes are stripped and rolled anew; the staff only gains. The other rules
 * clear passed rows and turn decomposed items into coins, which are paid only once the bag has
 * given the items up.
 */
#include "dungeon/entities/PveDataDefaultTrait.h"

#include "data/DungeonCodes.h"
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// A bonus is tagged with its source and a key within it, such as Suit and the suit's id.
using Keys = std::vector<int>;
using AttributesOf = EntityHelper::AttributeSet (*)(Pve&, int key);
using TraitsOf = std::vector<int> (*)(Pve&, int key);

// Works on attributes and traits alike, as both carry the two tags. One match is enough. A key
// whose roll gave nothing leaves no tag, so it counts as missing and is rolled again at the next
// reconcile.
template <class Effects>
bool HasBonus(const Effects& effects, EffectSource source, int key) {
  return std::ranges::any_of(
      effects, [&](const auto& each) { return each->effectSource == source && each->effectSourceParam == key; });
}

void RemoveAttributesBut(EntityBase& entity, EffectSource source, const Keys& kept) {
  // Walks a copy, because RemoveAttribute changes the list itself. An empty list of kept keys
  // removes all that came from this source; other sources are not touched.
  for (const auto& property : std::vector(entity.Attributes().GetAttributes())) {
    if (property->effectSource == source && !Contains(kept, property->effectSourceParam))
      entity.Attributes().RemoveAttribute(*property);
  }
}

void RemoveTraitsBut(EntityBase& entity, EffectSource source, const Keys& kept) {
  // A copy again: RemoveTrait erases from the list, and the copied references keep each trait
  // alive during the call.
  for (const auto& trait : std::vector(entity.GetTraits())) {
    if (trait->effectSource == source && !Contains(kept, trait->effectSourceParam)) entity.RemoveTrait(*trait);
  }
}

void AddAttributes(EntityBase& entity, const EntityHelper::AttributeSet& set, EffectSource source, int key) {
  for (const auto& [attribute, value] : set) entity.AddAttribute(attribute, value, source, key);
}

void AddTraits(EntityBase& entity, const std::vector<int>& traitIds, EffectSource source, int key) {
  for (const int id : traitIds) EntityHelper::GiveTrait(entity, id, source, key);
}

// Nothing is rolled again for a key that the entity has already.
void ReconcileAttributes(EntityBase& entity, EffectSource source, const Keys& wanted, AttributesOf attributesOf) {
  // If the entity has keys 1 and 2 and wants 2 and 3, then 1 is removed, 2 keeps the values it
  // rolled before, and 3 is added.
  RemoveAttributesBut(entity, source, wanted);
  for (const int key : wanted) {
    if (!HasBonus(entity.Attributes().GetAttributes(), source, key))
      AddAttributes(entity, attributesOf(*entity.pve, key), source, key);
  }
}

// Checked apart from the attributes, so a key may have its attributes already and still receive
// its traits here.
void ReconcileTraits(EntityBase& entity, EffectSource source, const Keys& wanted, TraitsOf traitsOf) {
  RemoveTraitsBut(entity, source, wanted);
  for (const int key : wanted) {
    if (!HasBonus(entity.GetTraits(), source, key)) AddTraits(entity, traitsOf(*entity.pve, key), source, key);
  }
}

// Takes a Pve it does not need, to fit AttributesOf: fixed suit bonuses and rolled profession
// bonuses go through the same reconcile.
EntityHelper::AttributeSet SuitAttributes(Pve&, int suitId) {
  return EntityHelper::GetAttributeEntries(TableMgr::GetDataRow<DRSuit>(suitId)->Attribute);
}

std::vector<int> SuitTraits(Pve&, int suitId) { return {TableMgr::GetDataRow<DRSuit>(suitId)->TraitRandomId}; }

// What the hero takes along without a click by the player. Other types go with the row and give
// nothing.
bool IsPickedUpAtRowEnd(EntityType type) {
  return type == EntityType::Attribute || type == EntityType::Chest || EntityHelper::GoesIntoItemBag(type) ||
         EntityHelper::GoesIntoScrollBag(type);
}

// Every hundredth piece of socketed equipment earns a chest.
void CountSocketedDecomposition(Pve& pve, const DREquip& equipment, int count) {
  constexpr int kBigChestId = EnumValue(EntityCodeType::BigChest);
  for (const auto& group : equipment.equipGroupIds) {
    if (group.SpecialType != EnumValue(EquipSpecialType::Mosaics)) continue;
    // A reference into the run's data, so the count carries over from one decomposition to the
    // next. With a threshold of 100, a stored 98 becomes 99 and stops there; a stored 99 becomes
    // 100, sends the chest and falls back to 0.
    int& times = pve.pveData->globalDictionary[PveDefine::DecomposeEquipmentItemTime];
    if (++times < PveDefine::DecomposeEquipmentCount) continue;
    times -= PveDefine::DecomposeEquipmentCount;
    pve.Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, kBigChestId, {}, count);
  }
}

}  // namespace

void PveDataDefaultTrait::AfterEndRound(PveData& data) {
  EntityHelper::HandlerBuffInfection(data, true);
  GlobalInterfaceHelper::BuffCheck(data);
  GlobalInterfaceHelper::EntityCheck(data);
}

// The row that the hero leaves is cleared: loot is picked up, everything else is lost.
void PveDataDefaultTrait::OnEndRow(PveData& data) {
  std::vector<int> passed;
  for (const auto& entity : data.entitiesInBattle) {
    // Both ends count: with currentRow at 3, rows 1 to 3 are cleared, while row 0 and row 4 stay.
    if (entity->entityPosition.row < 1 || entity->entityPosition.row > data.currentRow) continue;
    // The click is sent before the card is marked Invalid, so it goes out while the card still has
    // its old state.
    if (IsPickedUpAtRowEnd(entity->GetEntityType())) pve->Inputs().SendClickItemEventToPve(entity->serialId, true);
    GlobalInterfaceHelper::SetEntityState(*entity, EntityState::Invalid, true);
    passed.push_back(entity->serialId);
  }
  // Removal waits until the loop is over, so that entitiesInBattle is not asked to shrink while it
  // is being walked.
  for (const int id : passed) pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Move, id);
}

void PveDataDefaultTrait::RefreshSuits(HeroEntity& hero) {
  const Keys suits = hero.GetSuitTableIds();
  ReconcileAttributes(hero, EffectSource::Suit, suits, SuitAttributes);
  ReconcileTraits(hero, EffectSource::Suit, suits, SuitTraits);
}

void PveDataDefaultTrait::AfterItemAddToEquipment(EntityBase&, ItemBase&) { RefreshSuits(*pve->GetHero()); }

// Taking a piece off can only break suits, not complete one, so removing is enough here.
void PveDataDefaultTrait::AfterItemRemoveFromEquipment(EntityBase& hero, int) {
  const Keys suits = pve->GetHero()->GetSuitTableIds();
  RemoveAttributesBut(hero, EffectSource::Suit, suits);
  RemoveTraitsBut(hero, EffectSource::Suit, suits);
}

void PveDataDefaultTrait::AfterLevelupProfession(EntityBase&, int, int professionAttributeTableId) {
  using namespace EntityHelper;
  const auto hero = pve->GetHero();
  // Bonuses follow the hero's whole lists, not the id passed in. That id only chooses the rewards
  // below, which are sent on each call with no check for earlier ones.
  ReconcileAttributes(*hero, EffectSource::Profession, hero->GetProfessionAttributes(), GetProfessionRandomAttributes);
  ReconcileTraits(*hero, EffectSource::Profession, hero->GetProfessionTraits(), GetProfessionRandomTraits);
  for (const DistributeItemInfo& reward : GetProfessionRandomRewardItems(*pve, professionAttributeTableId)) {
    pve->Board().SendDistributeItemEvent(DistributeItemType::UnlimitedNum, reward.itemTableId, {}, reward.itemCount);
  }
}

// Every inlay rolls the bonuses of all the item's runes again.
void PveDataDefaultTrait::AfterInlayEquipment(EntityBase&, ItemBase& item) {
  using namespace EntityHelper;
  using enum EffectSource;
  std::vector<int> runes, words;
  GetRuneIdAndRunewordIdList(item, runes, words);

  // Nothing is kept, so the old rolls are gone before the new ones are added; otherwise each inlay
  // would stack on the last. As there is no HasBonus check below, a rune listed twice gives its
  // bonus twice, under the same key.
  RemoveAttributesBut(item, Rune, {});
  RemoveAttributesBut(item, Runeword, {});
  for (const int rune : runes) AddAttributes(item, GetRuneRandomAttributes(*pve, rune), Rune, rune);
  for (const int word : words) AddAttributes(item, GetRunewordRandomAttributes(*pve, word), Runeword, word);

  RemoveTraitsBut(item, Rune, {});
  RemoveTraitsBut(item, Runeword, {});
  for (const int rune : runes) AddTraits(item, GetRuneRandomTraits(*pve, rune), Rune, rune);
  for (const int word : words) AddTraits(item, GetRunewordRandomTraits(*pve, word), Runeword, word);
}

// Every second level unlocks a stage, once.
void PveDataDefaultTrait::AfterLevelupHoradricStaff(EntityBase&, ItemBase& staff) {
  constexpr EffectSource kSource = EffectSource::Horadric;
  if (staff.level % PveDefine::HoradicStaffLevelupStep != 0) return;
  // With a step of 2, level 2 gives index 0 and level 4 gives (4 - 1) / 2 = 1. The index is also
  // the key of the bonuses, which is how a stage is known to be unlocked.
  const int index = (staff.level - 1) / PveDefine::HoradicStaffLevelupStep;
  // Either kind will do as proof, since a stage may have rolled only attributes or only traits.
  if (HasBonus(staff.Attributes().GetAttributes(), kSource, index) || HasBonus(staff.GetTraits(), kSource, index))
    return;
  const auto stages = EntityHelper::GetLevelStages(staff.tableId);
  if (!stages || !IsValidIndex(stages->levelStage, index)) return;

  const auto& stage = stages->levelStage[index];
  // Both rolls use the same pool and differ only in the kind of goods asked for. An attribute id
  // stands for a whole set of entries, a trait id for one trait.
  const std::vector<int> sets = pve->RollLootIds(stage.Type, stage.SubPara, LootGoodsType::Atrribute);
  const std::vector<int> traitIds = pve->RollLootIds(stage.Type, stage.SubPara, LootGoodsType::Trait);
  for (const int set : sets) AddAttributes(staff, EntityHelper::GetAttributeEntries(set), kSource, index);
  AddTraits(staff, traitIds, kSource, index);
}

void PveDataDefaultTrait::ItemDecompose(EntityBase&, int itemSerialId, int count) {
  const auto hero = pve->GetHero();
  const auto item = hero->GetItemFromItemBagBySerialId(itemSerialId).As<EquipmentBase>();
  // Anything but equipment from the item bag ends here, as does a stack smaller than the count
  // asked for.
  if (!item || item->count < count) return;
  const auto row = EntityHelper::GetEntityDefineTable<DREquip>(item->tableId);
  // The removal comes last in the condition: without a row nothing is taken, and if the removal
  // fails nothing is paid. At a price of 5, three pieces bring 15 coins.
  if (!row || !GlobalInterfaceHelper::RemoveItemFromItemBagBySerialId(*hero, itemSerialId, count)) return;
  hero->SendChange(AttributeDefine::AncientCoins, AttributeChangeType::AddByValue, row->DecomposePrice * count, {});
  CountSocketedDecomposition(*pve, *row, count);
  pve->Notices().SendOpenItemBagClientEvent(PveItemBagFormOpenType::Normal, true);
}

void PveDataDefaultTrait::SkillDecompose(EntityBase&, int scrollSerialId, int count) {
  const auto hero = pve->GetHero();
  const auto scroll = hero->GetItemFromScrollBagBySerialId(scrollSerialId);
  // The scroll needs a skill row as well as the scroll row that holds its price.
  if (!scroll || !EntityHelper::GetEntityDefineTable<DRPveskill>(scroll->tableId)) return;
  const auto row = EntityHelper::GetEntityDefineTable<DRScroll>(scroll->tableId);
  // The size of the stack is not compared here; the result of the removal decides whether coins
  // are paid.
  if (row && GlobalInterfaceHelper::RemoveItemFromScrollBagBySerialId(*hero, scrollSerialId,
                                                                      HandleScrollType::Decompose, false, count)) {
    hero->SendChange(AttributeDefine::AncientCoins, AttributeChangeType::AddByValue, row->DecomposePrice * count, {});
  }
}

}  // namespace velmora::pve
