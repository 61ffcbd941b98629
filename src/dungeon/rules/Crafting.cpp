/*
 * Changes the hero's items: a tumulus raises or lowers a staff or trades another item for loot,
 * one item is split off its stack, and inlaid runes are read as words. SacrificeItem chooses the
 * path from the tumulus and the item, and RaiseStaff relies on GetChangingAttributeItem so that
 * the rest of a stack keeps its level. ComposeItem only looks up a recipe; taking the ingredients
 * and giving the product is left to its caller.
 */
#include "dungeon/Rules.h"

namespace velmora::pve::EntityHelper {
namespace {

constexpr int kRaisingTumulusId = 1140117;
constexpr int kLoweringTumulusId = 1140118;
// Given once in a run, when a staff first reaches the top level.
constexpr int kStaffMasteryGiftId = 1071025;

Sacrifice RaiseStaff(Pve& pve, const Ref<ItemBase>& offered) {
  // Checked before the split, so a staff at the limit stays in its stack, and its own serial id is
  // returned.
  if (offered->level >= PveDefine::MaxHoradricStaffLevel) return {.isLimit = true, .resultItems = {offered->serialId}};
  const auto hero = pve.GetHero();
  const auto staff = GetChangingAttributeItem(*hero, offered);
  // A level below 1 counts as 1, so a staff at 0 goes straight to 2.
  staff->level = std::max(1, staff->level) + 1;
  Sacrifice result{.raised = true, .resultItems = {staff->serialId}};
  pve.hooks.Call(&IAfterLevelupHoradricStaff::AfterLevelupHoradricStaff, *hero, *staff);

  auto& values = pve.pveData->globalDictionary;
  // The mark is kept in the run's dictionary and not on the staff, so lowering a staff and raising
  // it to the top again gives no second gift.
  if (staff->level == PveDefine::MaxHoradricStaffLevel && ValueOr(values, PveDefine::SacrificeItem_GiveItem) == 0) {
    values[PveDefine::SacrificeItem_GiveItem] = 1;
    pve.Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, kStaffMasteryGiftId, {}, 1);
    result.resultItems.push_back(kStaffMasteryGiftId);
  }
  return result;
}

Sacrifice TradeForLoot(Pve& pve, const ItemBase& item) {
  Ptr<const DRSlgprop> prop;
  const auto card = GetEntityAvatarOrSlgProp(item.tableId, prop);
  // Stars count from 1 and the list from 0. A card with 0 stars gives index -1, fails here and
  // leaves the item in the bag.
  if (!card || !IsValidIndex(PveDefine::HoradricSacrificeLootFixIds, card->Star - 1)) {
    PveLog::Warning("{0} has no stars to be sacrificed for.", item);
    return {};
  }
  Sacrifice result;
  const int lootId = PveDefine::HoradricSacrificeLootFixIds[card->Star - 1];
  for (const LootResult& loot :
       pve.GetFilterLootList(EnumValue(LootGoodsType::LootFix), lootId, LootGoodsType::Entity)) {
    // Unrolls a result into single ids: Num 3 of id 5 adds 5, 5, 5. The max is needed because a
    // negative count would turn into a huge unsigned one.
    result.resultItems.insert(result.resultItems.end(), std::max(0, loot.Num), loot.Id);
  }
  if (!result.resultItems.empty())
    pve.Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, result.resultItems, {});
  // The item is used up even when the roll gave nothing; only the event is skipped then.
  pve.GetHero()->RemoveItemFromItemBagBySerialId(item.serialId, 1);
  return result;
}

// Takes the word's runes out of the list, if it holds them all.
bool TakeRuneword(const DRRunewords& word, std::vector<int>& runes) {
  // Counts the filled entries, and the loop then reads that many from the front, so a row has to
  // list its runes without gaps.
  const auto length = std::ranges::count_if(word.Rune, [](int rune) { return rune > 0; });
  // Works on a copy, so a word that fails halfway takes nothing: runes 1, 2 against the word 1, 2,
  // 3 stay 1, 2.
  std::vector<int> left = runes;
  for (int i = 0; i < length; ++i) {
    if (!RemoveFirst(left, word.Rune[i])) return false;
  }
  runes = std::move(left);
  // A word without runes would match every time, and the while loop in GetRuneIdAndRunewordIdList
  // would never end.
  return length > 0;
}

}  // namespace

std::optional<DistributeItemInfo> ComposeItem(std::vector<int> itemTableIds) {
  // Both sides are sorted, so order does not matter but the amounts do: 7, 3, 3 fits a recipe for
  // two of 3 and one of 7, while an additional item spoils the match.
  std::ranges::sort(itemTableIds);
  for (const auto& recipe : TableMgr::Rows<DRCompose>()) {
    std::vector<int> needed;
    for (const auto& entry : recipe.composeInfo)
      needed.insert(needed.end(), std::max(0, entry.NeedNum), entry.NeedEntity);
    std::ranges::sort(needed);
    if (needed == itemTableIds) return DistributeItemInfo{recipe.ComposeEntity, recipe.ComposeEntityNum};
  }
  return std::nullopt;
}

Sacrifice SacrificeItem(Pve& pve, int tumulusTableId, const Ref<ItemBase>& item) {
  if (tumulusTableId != kRaisingTumulusId && tumulusTableId != kLoweringTumulusId) {
    PveLog::Error("献祭功能配置错误");
    return {};
  }
  if (item->tableId != kHoradricStaffId) return TradeForLoot(pve, *item);
  if (tumulusTableId == kRaisingTumulusId) return RaiseStaff(pve, item);
  // Stops at 1, so a staff at level 1 stays there, and the result reports neither raised nor
  // isLimit.
  item->level = std::max(1, item->level - 1);
  return {.resultItems = {item->serialId}};
}

Ref<ItemBase> GetChangingAttributeItem(HeroEntity& hero, const Ref<ItemBase>& item) {
  auto single = hero.GetItemFromItemBagBySerialId(item->serialId, true);
  if (!single || single->count < 1) return item;
  // From a stack of 3, two stay behind and a new single item is returned. Callers must go on with
  // the returned item, whose serial id can differ from the one passed in.
  if (single->count > 1) {
    --single->count;
    single = hero.AddNewItemToItemBagByTableId(item->tableId, 1);
  }
  single->isChangeAtt = true;
  return single;
}

// The last row of the table is tried first, so that a long word listed after its parts wins over them.
void GetRuneIdAndRunewordIdList(const ItemBase& item, std::vector<int>& runeList, std::vector<int>& runewordList) {
  const auto* equipment = dynamic_cast<const EquipmentBase*>(&item);
  if (!equipment) return;
  std::vector<int> runes = equipment->inlayItems;
  std::erase_if(runes, [](int rune) { return rune <= 0; });
  if (EquipmentIsCanInlay(item.tableId, EquipSpecialType::WhiteDress)) {
    std::vector<const DRRunewords*> words;
    for (const auto& word : TableMgr::Rows<DRRunewords>()) words.insert(words.begin(), &word);
    for (const DRRunewords* word : words) {
      while (TakeRuneword(*word, runes)) runewordList.push_back(word->Id);
    }
  }
  // Equipment outside the WhiteDress group skips the words, so all its runes end up here as loose
  // ones.
  runeList.insert(runeList.end(), runes.begin(), runes.end());
}

bool EquipmentIsCanInlay(int equipmentId, EquipSpecialType type1, EquipSpecialType type2) {
  const auto row =
      GetEntityType(equipmentId) == EntityType::Equipment ? GetEntityDefineTable<DREquip>(equipmentId) : nullptr;
  // None is excluded because type2 defaults to it, and a group without a special type would
  // otherwise match.
  return row && std::ranges::any_of(row->equipGroupIds, [&](const auto& group) {
           const auto type = static_cast<EquipSpecialType>(group.SpecialType);
           return type != EquipSpecialType::None && (type == type1 || type == type2);
         });
}

bool IsCanAddScroll(HeroEntity& hero, int tableId) {
  const auto stack = hero.GetItemFromScrollBag(tableId);
  return !stack || stack->count < hero.GetScrollNumMax(tableId);
}

}  // namespace velmora::pve::EntityHelper
