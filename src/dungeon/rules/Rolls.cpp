/*
 * Rolls the random attributes, traits and items of entities, profession steps, runes and
 * runewords. Each getter reads a loot type and id from a table row into a Source and has the run
 * roll it; a missing row becomes a Source of zeros, which is rolled like the rest. Attributes take
 * two more steps: one set id is chosen among those rolled, and the set is then expanded with
 * repeated attributes dropped. The last functions gate lucky finds and drops by chance, and pick
 * from a list with a separate random source.
 */
#include "dungeon/Rules.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve::EntityHelper {
namespace {

// A loot type and a loot id.
struct Source {
  int type = 0;
  int id = 0;
};

// The columns come in as member pointers because the tables name them differently. A profession
// step, for instance, keeps the loot id of its attributes in Property, but the loot type of its
// traits in Trait.
template <class Row>
Source SourceOf(Ptr<const Row> row, int Row::*type, int Row::*id) {
  return row ? Source{(*row).*type, (*row).*id} : Source();
}

template <class Row>
Source PropertySource(int tableId) {
  return SourceOf(GetEntityDefineTable<Row>(tableId), &Row::PropertyRandomType, &Row::PropertyRandomId);
}

template <class Row>
Source TraitSource(int tableId) {
  return SourceOf(GetEntityDefineTable<Row>(tableId), &Row::TraitRandomType, &Row::TraitRandomId);
}

// Each kind of entity keeps its loot columns in a table of its own, so the type must be known
// before a row can be read. A new kind needs a case here, or it rolls with a Source of zeros.
Source EntityPropertySource(int tableId) {
  switch (GetEntityType(tableId)) {
    case EntityType::Hero: return PropertySource<DRHerocards>(tableId);
    case EntityType::Monster: return PropertySource<DRMonstercards>(tableId);
    case EntityType::Equipment: return PropertySource<DREquip>(tableId);
    case EntityType::Prop: return PropertySource<DRItem>(tableId);
    case EntityType::Attendant: return PropertySource<DRAttendant>(tableId);
    default: return {};
  }
}

// Props have no case here: the traits of a rune come from its property columns, through
// GetRuneRandomTraits.
Source EntityTraitSource(int tableId) {
  switch (GetEntityType(tableId)) {
    case EntityType::Hero: return TraitSource<DRHerocards>(tableId);
    case EntityType::Monster: return TraitSource<DRMonstercards>(tableId);
    case EntityType::Equipment: return TraitSource<DREquip>(tableId);
    case EntityType::Attendant: return TraitSource<DRAttendant>(tableId);
    default: return {};
  }
}

std::vector<int> RollTraits(Pve& pve, Source source) {
  return pve.RollLootIds(source.type, source.id, LootGoodsType::Trait);
}

// The run's own stream is drawn only when there is a choice.
int RollAttributeSetId(Pve& pve, Source source) {
  const std::vector<int> ids = pve.RollLootIds(source.type, source.id, LootGoodsType::Atrribute);
  // 0 stands for no set. GetAttributeEntries turns it into an empty list, and DistinctAttributes
  // doesn't warn about it.
  return ids.empty() ? 0 : ids.size() == 1 ? ids.front() : pve.Pick(ids);
}

// Log patterns for one kind of owner. The first is filled with owner id, set id and attribute, in
// that order, the second with the owner id alone, so the placeholders must keep to that.
struct Complaints {
  LogPattern duplicate;
  LogPattern missing;
};

constexpr Complaints kAboutEntity{"实体{0} 属性{1}配置里面有多个{2}", "无法在表格中找到 {0} 的属性 "};
constexpr Complaints kAboutProfession{"职业{0} 属性{1}配置里面有多个{2}", "无法在表格中找到职业 {0} 的属性 "};
constexpr Complaints kAboutItem{"道具{0} 属性{1}配置里面有多个{2}", "无法在表格中找到道具 {0} 的属性 "};

// The first entry of each attribute.
AttributeSet DistinctAttributes(int setId, int ownerId, const Complaints& complaints) {
  // Only a set that was rolled but has no row is worth a warning. The code then goes on and
  // returns an empty set.
  if (setId > 0 && !TableMgr::GetDataRow<DRMazeattributes>(setId)) PveLog::Warning(complaints.missing, ownerId);
  AttributeSet set;
  for (const auto& entry : GetAttributeEntries(setId)) {
    // Values of a repeated attribute are not summed. Entries (A, 5), (B, 3), (A, 7) give (A, 5),
    // (B, 3) and one error for the second A.
    if (std::ranges::count(set, entry.first, &AttributeSet::value_type::first) == 0) {
      set.push_back(entry);
    } else {
      PveLog::Error(complaints.duplicate, ownerId, setId, entry.first);
    }
  }
  return set;
}

using Step = DRProfessionattribute;

}  // namespace

// Keeps the order and the repeats of the loot, but ignores Num: a result of three pieces still
// gives its id once.
std::vector<int> LootIds(const std::vector<LootResult>& loot, LootGoodsType type) {
  std::vector<int> ids;
  for (const LootResult& result : loot) {
    if (result.Type == EnumValue(type)) ids.push_back(result.Id);
  }
  return ids;
}

AttributeSet GetAttributeEntries(int attributeTableId) {
  AttributeSet set;
  if (const auto row = attributeTableId > 0 ? TableMgr::GetDataRow<DRMazeattributes>(attributeTableId) : nullptr) {
    for (const auto& entry : row->attributeDefine) {
      // Entries of type 0 are skipped. Repeated attributes stay in; DistinctAttributes is what
      // removes them.
      if (entry.AttributeType != 0) set.emplace_back(static_cast<AttributeDefine>(entry.AttributeType), entry.SubPara);
    }
  }
  return set;
}

// Also hands back the id of the rolled set, or 0 if there was none, since the attributes alone
// don't tell which set they came from.
AttributeSet GetEntityRandomAttributes(Pve& pve, int tableId, int& attributeTableId) {
  attributeTableId = RollAttributeSetId(pve, EntityPropertySource(tableId));
  return DistinctAttributes(attributeTableId, tableId, kAboutEntity);
}

std::vector<int> GetTraitList(Pve& pve, int tableId) { return RollTraits(pve, EntityTraitSource(tableId)); }

AttributeSet GetProfessionRandomAttributes(Pve& pve, int stepId) {
  const Source source = SourceOf(TableMgr::GetDataRow<Step>(stepId), &Step::PropertyRandomType, &Step::Property);
  return DistinctAttributes(RollAttributeSetId(pve, source), stepId, kAboutProfession);
}

std::vector<int> GetProfessionRandomTraits(Pve& pve, int stepId) {
  return RollTraits(pve, SourceOf(TableMgr::GetDataRow<Step>(stepId), &Step::Trait, &Step::TraitRandomId));
}

// Unlike the id lists, this passes on the quantity of each result.
std::vector<DistributeItemInfo> GetProfessionRandomRewardItems(Pve& pve, int stepId) {
  const Source source = SourceOf(TableMgr::GetDataRow<Step>(stepId), &Step::Reward, &Step::RewardRandomId);
  std::vector<DistributeItemInfo> items;
  for (const LootResult& result : pve.GetFilterLootList(source.type, source.id, LootGoodsType::Entity))
    AddItem(items, result.Id, result.Num);
  return items;
}

AttributeSet GetRuneRandomAttributes(Pve& pve, int itemTableId) {
  return DistinctAttributes(RollAttributeSetId(pve, PropertySource<DRItem>(itemTableId)), itemTableId, kAboutItem);
}

// A rune has one loot entry for both, rolled twice.
std::vector<int> GetRuneRandomTraits(Pve& pve, int itemTableId) {
  return RollTraits(pve, PropertySource<DRItem>(itemTableId));
}

AttributeSet GetRunewordRandomAttributes(Pve& pve, int runewordId) {
  const auto word = TableMgr::GetDataRow<DRRunewords>(runewordId);
  const Source source = SourceOf(word, &DRRunewords::PropertyRandomType, &DRRunewords::Property);
  return DistinctAttributes(RollAttributeSetId(pve, source), runewordId, kAboutItem);
}

std::vector<int> GetRunewordRandomTraits(Pve& pve, int runewordId) {
  return RollTraits(
      pve, SourceOf(TableMgr::GetDataRow<DRRunewords>(runewordId), &DRRunewords::Trait, &DRRunewords::TraitRandomId));
}

std::vector<int> GetMagicFindEntityIds(Pve& pve, int magicFindId) {
  const auto row = magicFindId > 0 ? TableMgr::GetDataRow<DRMfrandom>(magicFindId) : nullptr;
  // The hero is asked for only when the row exists, and the loot is rolled only once the chance
  // below has come up, so a failed find rolls no loot.
  const auto hero = row ? HeroForStep(pve, "a lucky find") : nullptr;
  if (!hero) return {};
  if (!pve.CompareValue2RandomRate(hero->GetFinalAttribute(AttributeDefine::DropRateAdd) + row->InitialRandom))
    return {};
  std::vector<int> ids;
  for (const LootResult& result : pve.GetFilterLootList(row->MFRandomType, row->MFId, LootGoodsType::Entity)) {
    // The id is repeated once per piece, so a Num of 3 adds it three times. A negative Num must be
    // raised to 0, because as an unsigned count it would become huge.
    ids.insert(ids.end(), std::max(0, result.Num), result.Id);
  }
  return ids;
}

// The chance is applied only in a Daily instance, to a trait listed there and to an item of the
// slg prop subtype. In all other cases the answer is true without a roll.
bool IsCanGenerateDropItem(Pve& pve, int tableId, int rate, int traitId) {
  const auto instance = GetEntityDefineTable<DRInstance>(pve.pveData->instanceZoneId);
  if (!instance || instance->Type != EnumValue(PveInstanceModeType::Daily) ||
      !Contains(instance->DropITraitID, traitId))
    return true;
  const auto item = GetEntityType(tableId) == EntityType::Prop ? GetEntityDefineTable<DRItem>(tableId) : nullptr;
  if (!item || item->Subtype != kSlgPropItemSubtype) return true;
  // The rate shrinks by an equal share with each entry of the day. With a rate of 1000 and
  // DungeonTimes of 5 the share is 200: the first entry keeps 1000, the third has 600, and from
  // the sixth on it is 0.
  const int lostPerEntry = DivideOrZero(rate, instance->DungeonTimes);
  return pve.CompareValue2RandomRate(std::max(0, rate - lostPerEntry * (pve.pveData->EnterPveCountPreDay - 1)));
}

// Picks without putting back: a chosen candidate is erased, so no position is taken twice. If
// count covers the whole list it comes back in its own order and nothing is drawn; otherwise the
// result is in the order of the draws. A count of 0 or less gives an empty list for a non-empty
// input.
std::vector<int> PickByClock(Pve& pve, std::vector<int> candidates, int count) {
  if (CountOf(candidates) <= count) return candidates;
  std::vector<int> picked;
  while (CountOf(picked) < count) {
    const auto pick = candidates.begin() + pve.clockRandom.Next(CountOf(candidates));
    picked.push_back(*pick);
    candidates.erase(pick);
  }
  return picked;
}

}  // namespace velmora::pve::EntityHelper
