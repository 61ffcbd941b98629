// The traits of the hero's economy: bags, scrolls, stores, prices and professions. None of them has conditions.
#include "dungeon/Rules.h"
#include "dungeon/SavedCounts.h"
#include "dungeon/traits/Repeats.h"

namespace velmora::pve {
namespace {

// Callers take a null row to mean that the id is no scroll, and test for it before they read the
// row.
Ptr<const DRScroll> ScrollRow(int scrollId) { return EntityHelper::GetEntityDefineTable<DRScroll>(scrollId); }

// All is a wildcard that matches scrolls of each quality; other values must equal the row's
// QualityType.
bool HasQuality(const DRScroll& scroll, PveScrollQualityType wanted) {
  return wanted == PveScrollQualityType::All || scroll.QualityType == EnumValue(wanted);
}

// A lasting bonus for every m_itemCount items of one type.
class CollectionTrait final : public Trait<IAfterAddItemToItemBag> {
  int m_itemCount = 0;
  EntityType m_EntityType{};
  int m_AddValue = 0;
  AttributeDefine m_Attribute{};
  // Items counted since the last bonus. It is saved, so progress towards the next bonus survives a
  // load.
  int m_ItemRemainderCount = 0;
  PVE_PARAMS(m_itemCount, m_EntityType, m_AddValue, m_Attribute);

  void Fields(Archive& archive) override {
    // The base goes first: it runs ParamFields, and the bound on the remainder below is taken from
    // the parameter m_itemCount.
    TraitBase::Fields(archive);
    PVE_VISIT(archive, m_ItemRemainderCount);
    // What is left over is always short of the next bonus.
    if (m_itemCount > 0) archive.KeepWithin(m_ItemRemainderCount, 0, m_itemCount - 1);
  }

  void AfterAddItemToItemBag(EntityBase& hero, ItemBase& item, int itemCount) override {
    if (!IsOwner(hero) || item.GetEntityType() != m_EntityType) return;
    // One large pickup can earn several bonuses. With m_itemCount 5, a remainder of 3 and 9 new
    // items, the count becomes 12, which gives 2 rewards and leaves 2.
    m_ItemRemainderCount = AddToCount(m_ItemRemainderCount, itemCount);
    const int rewards = DivideOrZero(m_ItemRemainderCount, m_itemCount);
    m_ItemRemainderCount -= rewards * m_itemCount;
    if (rewards > 0) Raise(hero, m_Attribute, rewards * m_AddValue);
    // Reached for each matching pickup, even one that earns no bonus yet.
    Announce(hero);
  }
};

// A lasting bonus for every obstacle that the hero walks through.
class DemolitionTrait final : public Trait<IAfterRemoveEntity> {
  static constexpr std::array kObstacleIds = {1060016, 1060017, 1060018, 1060025, 1060026, 1060027, 1060028};

  int m_AddValue = 0;
  AttributeDefine m_Attribute{};
  PVE_PARAMS(m_AddValue, m_Attribute);

  void AfterRemoveEntity(EntityBase& hero, EntityBase& removed) override {
    // The kind of removal matters as much as the id: an obstacle that goes in some way other than
    // Move earns nothing.
    if (!IsOwner(hero) || !Contains(kObstacleIds, removed.tableId) ||
        removed.GetEntityRemoveType() != RemoveEntityType::Move)
      return;
    Raise(hero, m_Attribute, m_AddValue);
    Announce(hero);
  }
};

// A lasting bonus for using scrolls, or for decomposing them, whatever their school.
class HandleScrollTrait final : public Trait<IAfterScrollRemoveFromBag> {
  int m_AddValue = 0;
  AttributeDefine m_Attribute{};
  HandleScrollType m_HandleScrollType{};
  DamageType m_DamageType{};
  PveScrollQualityType m_ScrollType{};
  PVE_PARAMS(m_AddValue, m_Attribute, m_HandleScrollType, m_DamageType, m_ScrollType);

  void AfterScrollRemoveFromBag(EntityBase& hero, ItemBase& scrolls, HandleScrollType how) override {
    // The row is looked up only if the way of handling and the owner fit. Otherwise it stays null,
    // so the next line refuses all these cases together.
    const auto row = how == m_HandleScrollType && IsOwner(hero) ? ScrollRow(scrolls.tableId) : nullptr;
    if (!row || !HasQuality(*row, m_ScrollType)) return;
    // Decomposing pays for each scroll in the stack, using pays once. With m_AddValue 2,
    // decomposing 3 scrolls raises the attribute by 6, while a use raises it by 2 whatever the
    // stack's count.
    Raise(hero, m_Attribute, how == HandleScrollType::Decompose ? scrolls.count * m_AddValue : m_AddValue);
    Announce(hero);
  }
};

// Certain scrolls turn into another as they enter the bag, beyond its cap.
class ScollTransformTrait final : public Trait<IScollTransform> {
  int m_LootType = 0, m_LootTypeId = 0, m_TargetLootType = 0, m_TargetId = 0;
  AttributeDefine m_Att{};
  int m_Value = 0, m_Rate = 0;
  // The ids that transform, rolled once in OnSetup. They are saved with the trait, so a loaded run
  // goes on with the same ids and needs no new roll.
  std::vector<int> m_ScrollIdList;
  PVE_PARAMS(m_LootType, m_LootTypeId, m_TargetLootType, m_TargetId, m_Att, m_Value, m_Rate);
  PVE_SAVED(TraitBase, m_ScrollIdList);

  void OnSetup() override { m_ScrollIdList = pve->RollLootIds(m_LootType, m_LootTypeId, LootGoodsType::Entity); }

  // Swaps the whole stack for as many scrolls of m_TargetId. The scroll is passed by reference to
  // its Ref, so the caller goes on with the replacement after the call.
  void ScollTransform(EntityBase& entity, Ref<ItemBase>& scroll) override {
    // The target's row is tested before anything is removed, so a target id without a row leaves
    // the hero's scrolls as they are.
    if (!IsOwner(entity) || !Contains(m_ScrollIdList, scroll->tableId) || !ScrollRow(m_TargetId)) return;
    const auto hero = pve->GetHero();
    // Taken before the removal, because the replacement must have the size that the stack had.
    const int count = scroll->count;
    hero->RemoveItemFromScrollBagBySerialId(scroll->serialId, count);
    if (auto replacement = hero->AddItemToScrollBag(m_TargetId, DistributeItemType::UnlimitedNum, count))
      scroll = replacement;
    // m_Rate decides only about the attribute bonus; the transformation itself does not depend on
    // a roll.
    if (Roll(m_Rate)) Raise(entity, m_Att, m_Value);
  }
};

// Using a scroll may give scrolls, beyond the cap.
class CopyScrollTrait final : public Trait<ICopyScroll> {
  enum class CopyScrollType { None, SpecifiedType, SubType } m_CopyScrollType{};
  int m_SpecifiedId = 0;
  DamageType m_DamageType{};
  PveScrollQualityType m_ScrollType{};
  int m_Rate = 0, m_Count = 0;
  enum class CopyScrollUseType { None, Self, Other } m_CopyScrollUseType{};
  int m_GiveSpecifiedId = 0;
  PVE_PARAMS(m_CopyScrollType, m_SpecifiedId, m_DamageType, m_ScrollType, m_Rate, m_Count, m_CopyScrollUseType,
             m_GiveSpecifiedId);

  // SpecifiedType compares ids alone and needs no table row. SubType needs a row whose type and
  // quality both equal the parameters. With None the row stays null and nothing matches.
  bool Matches(int scrollId) const {
    if (m_CopyScrollType == CopyScrollType::SpecifiedType) return scrollId == m_SpecifiedId;
    const auto row = m_CopyScrollType == CopyScrollType::SubType ? ScrollRow(scrollId) : nullptr;
    return row && row->Type == EnumValue(m_DamageType) && row->QualityType == EnumValue(m_ScrollType);
  }

  void CopyScroll(EntityBase& hero, int scrollId) override {
    // The roll comes last, so a scroll that does not match leaves the random stream where it was.
    if (!IsOwner(hero) || !Matches(scrollId) || !Roll(m_Rate)) return;
    // Only Self gives m_SpecifiedId; the other values, None included, give m_GiveSpecifiedId.
    const int given = m_CopyScrollUseType == CopyScrollUseType::Self ? m_SpecifiedId : m_GiveSpecifiedId;
    pve->Board().SendDistributeItemEvent(DistributeItemType::UnlimitedNum, given, {}, m_Count);
  }
};

// Items to start the run with.
class DistributeSpecialItemTrait final : public Trait<IDistributeSpecialItem> {
  int m_ItemId = 0, m_Count = 0;
  PVE_PARAMS(m_ItemId, m_Count);

  void DistributeSpecialItem(EntityBase& hero) override {
    if (IsOwner(hero)) Give(m_ItemId, m_Count);
  }
};

// A new attendant may bring others along.
class SummonSpecialScrollTrait final : public Trait<IGetSummonSpecialScroll> {
  int m_SummonId = 0, m_Count = 0, m_Rate = 0;
  PVE_PARAMS(m_SummonId, m_Count, m_Rate);

  void GetSummonSpecialScroll(EntityBase& hero, int attendantTableId) override {
    // An attendant of the summoned kind brings no others. Without this test, the attendants sent
    // below could set the trait off again and start a chain.
    if (!IsOwner(hero) || attendantTableId == m_SummonId || !Roll(m_Rate)) return;
    // Repeats bounds the number of events: an m_Count of 50 sends 20, and a negative one sends
    // none.
    for (int i = 0, times = Repeats(m_Count); i < times; ++i)
      pve->Board().SendAddEntityInBattle(EntitySetupParam(*pve, m_SummonId), AddEntityPosition::Back, -1, tableId);
  }
};

// A store may have more goods.
class HandleStoreTrait final : public Trait<IHanleStoreTraitAddItem> {
  int m_Num = 0, m_Rate = 0;
  PVE_PARAMS(m_Num, m_Rate);

  // Returns how many goods to add, 0 when the trait does not apply or its roll misses.
  int HanleStoreTraitAddItem(EntityBase& hero) override {
    if (!IsOwner(hero) || !Roll(m_Rate)) return 0;
    Perform(hero);
    return m_Num;
  }
};

class ReducingConsumptionCoinsTrait final : public Trait<IReducingConsumptionCoins> {
  ConsumeCoinsChannel m_ConsumeChannel{};
  ValueChangeType m_ChangeType{};
  int m_ConsumValue = 0;
  PVE_PARAMS(m_ConsumeChannel, m_ChangeType, m_ConsumValue);

  // Answers with the row's value as it stands and leaves the sum to the caller, so the change type
  // asked for must be the one that the value is meant in. A mismatch gives 0.
  int ReducingConsumptionCoins(EntityBase& payer, ValueChangeType changeType, ConsumeCoinsChannel channel,
                               bool isShow) override {
    const bool applies = m_ConsumeChannel == ConsumeCoinsChannel::All || m_ConsumeChannel == channel;
    if (!applies || changeType != m_ChangeType || !IsOwner(payer)) return 0;
    // isShow governs the tip alone; Perform counts the use either way.
    if (isShow) PopUp();
    Perform(payer);
    return m_ConsumValue;
  }
};

class ScrollCapIncreaseTrait final : public Trait<IScrollCapIncrease> {
  // None stands for the one scroll m_ScrollId.
  DamageType m_DamageType{};
  PveScrollQualityType m_ScrollType{};
  int m_ScrollId = 0, m_CapIncreaseNum = 0;
  PVE_PARAMS(m_DamageType, m_ScrollType, m_ScrollId, m_CapIncreaseNum);

  int ScrollCapIncrease(EntityBase& hero, int scrollId) override {
    if (!IsOwner(hero)) return 0;
    // Counted for each scroll the owner asks about, before it is known whether the cap rises.
    Perform(hero);
    const auto row = ScrollRow(scrollId);
    if (!row || !HasQuality(*row, m_ScrollType)) return 0;
    // The quality test above holds for the single scroll too: m_ScrollId gets its increase only if
    // its row also has the quality m_ScrollType.
    if (m_DamageType == DamageType::None) return scrollId == m_ScrollId ? m_CapIncreaseNum : 0;
    return m_DamageType == DamageType::AllScroll || row->Type == EnumValue(m_DamageType) ? m_CapIncreaseNum : 0;
  }
};

// The professions on offer, from a loot source that depends on the layer.
class PveProfessionSelectTrait final : public Trait<IPveProfessionSelect> {
  static constexpr size_t kBands = 3;
  static constexpr size_t kCellsPerBand = 4;
  // Bounds the search in GetLootResult, since a source with few ids may never yield a draw without
  // repeats.
  static constexpr int kMaxDraws = 100;

  struct Band {
    int layerMin = 0, layerMax = 0, randType = 0, randId = 0;
    PVE_FIELDS(layerMin, layerMax, randType, randId);
  };

  int m_Count = 0;
  std::vector<Band> m_Bands;
  // The band last used, which also serves for a layer that no band covers.
  int m_CurrentIndex = 0;
  PVE_SAVED(TraitBase, m_Count, m_Bands, m_CurrentIndex);

  // The first cell is m_Count, followed by three bands of four cells each, so at least 13 cells
  // are needed. The bands start at cells 1, 5 and 9.
  bool ReadParams(ParamCells cells) override {
    if (cells.size() <= kBands * kCellsPerBand) return false;
    for (size_t i = 0; i < kBands; ++i) {
      Band& band = m_Bands.emplace_back();
      if (!ReadCells(cells.subspan(1 + i * kCellsPerBand), band.layerMin, band.layerMax, band.randType, band.randId))
        return false;
    }
    return ReadCells(cells, m_Count);
  }

  // The first draw that holds something, and nothing that any draw so far has held.
  std::vector<int> GetLootResult(const Band& band) {
    std::vector<int> seen;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
      std::vector<int> ids;
      const std::vector<LootResult> loot = pve->GetLootGoodList(band.randType, band.randId);
      for (const LootResult& result : loot) {
        if (Contains(seen, result.Id)) break;
        seen.push_back(result.Id);
        ids.push_back(result.Id);
      }
      // The sizes are equal only if the loop above ran to its end without meeting a repeat. An
      // empty draw would pass that test too, so it is ruled out first.
      if (!loot.empty() && ids.size() == loot.size()) return ids;
    }
    return {};
  }

  std::vector<int> PveProfessionSelect(EntityBase&, int layerCount) override {
    // Both ends of a band belong to it, and the loop does not stop at a match, so the later band
    // wins where two overlap. With bands 1 to 10 and 10 to 20, layer 10 uses the second.
    for (int i = 0; i < CountOf(m_Bands); ++i) {
      if (layerCount >= m_Bands[i].layerMin && layerCount <= m_Bands[i].layerMax) m_CurrentIndex = i;
    }
    // The index is a saved value and the list may be empty, so it is checked even when no band
    // matched just now.
    if (!IsValidIndex(m_Bands, m_CurrentIndex)) return {};
    std::vector<int> candidates = GetLootResult(m_Bands[m_CurrentIndex]);
    // Ids of 0 or less are dropped only after the draw was accepted, so fewer candidates than
    // drawn may remain, or none.
    std::erase_if(candidates, [](int id) { return id <= 0; });
    return EntityHelper::PickByClock(*pve, std::move(candidates), m_Count);
  }
};

}  // namespace

// The trait classes are local to this file through the unnamed namespace, so a new one must join
// this list to be reachable from elsewhere.
void RegisterItemTraits(ClassRegistry& classes) {
  classes.Add<CollectionTrait, DemolitionTrait, HandleScrollTrait, ScollTransformTrait, CopyScrollTrait,
              DistributeSpecialItemTrait, SummonSpecialScrollTrait, HandleStoreTrait, ReducingConsumptionCoinsTrait,
              ScrollCapIncreaseTrait, PveProfessionSelectTrait>();
}

}  // namespace velmora::pve
