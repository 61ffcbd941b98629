// The traits that fill the board, and those that answer its flow of rows and cards.
#include "dungeon/Rules.h"
#include "dungeon/traits/Repeats.h"

namespace velmora::pve {
namespace {

// Draws entities from a loot source, m_Count times at each occasion, until m_LimitCount is reached.
template <class... Hook>
class LootTrait : public Trait<Hook...> {
 protected:
  // How many draws are due now. It tests the conditions, unless the limit is reached.
  int DrawsDue() {
    const int left = m_LimitCount == 0 ? m_Count : m_LimitCount - m_CurrentCount;
    return (m_LimitCount == 0 || left > 0) && this->CheckCondition() ? Repeats(std::min(m_Count, left)) : 0;
  }

  std::vector<int> Draw() { return this->pve->RollLootIds(m_RandType, m_RandId, LootGoodsType::Entity); }

  int m_RandType = 0, m_RandId = 0, m_Count = 0, m_LimitCount = 0;
  int m_CurrentCount = 0;
  PVE_SAVED(TraitBase, m_CurrentCount);
};

// Plans the cards of each new layer. Only those that find a cell count towards the limit.
class GenerateEntityBeforeGenerateRowDataTrait final : public LootTrait<IBeforeGenerateRowData, IAfterGenerateRowData> {
  int m_Priority = 0;
  // A cell index of the layer, or 0 for any cell.
  int m_EntityPosition = 0;
  std::vector<int> m_PreGenerateEntitySerialIds;
  PVE_PARAMS(m_Priority, m_EntityPosition, m_RandType, m_RandId, m_Count, m_LimitCount);

  void BeforeGenerateRowData(PveData& data) override {
    if (!data.NeedGenerateEntities()) return;
    for (int draws = DrawsDue(); draws > 0; --draws) {
      for (const int id : Draw()) {
        data.entitiesBeforeRealBattle.emplace_back(*pve, id, EntityPosition::FromIndex(m_EntityPosition), m_Priority);
        m_PreGenerateEntitySerialIds.push_back(data.entitiesBeforeRealBattle.back().serialId);
      }
    }
  }

  void AfterGenerateRowData(PveData& data) override {
    for (const int id : std::exchange(m_PreGenerateEntitySerialIds, {})) {
      if (data.GetBoardEntity(id)) ++m_CurrentCount;
    }
  }
};

// Plans what the monsters of a new layer carry. It draws at every row, and what it plans between layers is lost.
class GenerateDropItemBeforeGenerateRowDataTrait final : public LootTrait<IBeforeGenerateRowData> {
  int m_Priority = 0;
  // The monster that must carry the item, or 0 for any.
  int m_DropOwner = 0;
  int m_Rate = 0;
  PVE_PARAMS(m_Priority, m_DropOwner, m_RandType, m_RandId, m_Count, m_LimitCount, m_Rate);

  void BeforeGenerateRowData(PveData& data) override {
    for (int draws = DrawsDue(); draws > 0; --draws) {
      for (const int id : Draw()) {
        if (!EntityHelper::IsCanGenerateDropItem(*pve, id, m_Rate, tableId)) continue;
        data.dropItemsBeforeRealBattle.emplace_back(*pve, id, EntityPosition::FromIndex(m_DropOwner), m_Priority);
        ++m_CurrentCount;
      }
    }
  }
};

// Loot that flies from a dying monster straight into the bag.
class GenerateItemToBagOnEntityDieTrait final : public LootTrait<IBeforeEntityDie> {
  int m_DropOwner = 0;
  PVE_PARAMS(m_DropOwner, m_RandType, m_RandId, m_Count, m_LimitCount);

  void BeforeEntityDie(EntityBase*, EntityBase& decedent, SkillBase*) override {
    if (decedent.IsHero()) return;
    int draws = DrawsDue();
    if (m_DropOwner != 0 && decedent.tableId != m_DropOwner) return;
    for (; draws > 0; --draws, ++m_CurrentCount)
      std::ranges::copy(Draw(), std::back_inserter(decedent.distributeItems));
  }
};

class GiveItemOnEnterRowTrait final : public Trait<IOnGenerateRowPveBattleData> {
  int m_TableId = 0, m_Rate = 0, m_Count = 0;
  PVE_PARAMS(m_TableId, m_Rate, m_Count);

  void OnGenerateRowPveBattleData(PveData&) override {
    if (CheckCondition() && Roll(m_Rate)) Give(m_TableId, m_Count);
  }
};

class AddMoreEntitiesWhenEntityAddToPveTrait final : public Trait<IAddMoreEntitiesWhenEntityAddToPve> {
  EntityType m_EntityType{};
  int m_Rate = 0, m_Count = 0;
  PVE_PARAMS(m_EntityType, m_Rate, m_Count);

  int AddMoreEntitiesWhenEntityAddToPve(EntityBase& entity) override {
    return IsOwner(pve->GetHero().Get()) && CheckCondition() && entity.GetEntityType() == m_EntityType && Roll(m_Rate)
               ? m_Count
               : 0;
  }
};

// As if from a scroll.
void CastForHero(Pve& pve, TargetType type, int skillId, int castsPerTarget) {
  using enum TargetType;
  const int heroId = pve.GetHeroSerialId();
  std::vector<int> targets = TargetSelector::GetSelectableTargets(pve, type, heroId);
  if (targets.empty()) return;
  if (type == Enemy || type == Elite || type == Monster) {
    targets = {pve.Pick(targets)};
  } else if (type == Boss || type == Self || type == Hero) {
    targets.resize(1);
  } else if (type != AllEmenies) {
    return;
  }
  for (const int target : targets) {
    for (int i = 0, times = Repeats(castsPerTarget); i < times; ++i)
      pve.Combat().SendUseSkillEvent(heroId, target, skillId, SkillSource::Scroll, -1);
  }
}

// A chance of a cast every m_Rows rows. A missed chance starts the count again too: were it left at m_Rows, the count
// would run past it and the chance never come round again.
class ForwardRowsTrait final : public Trait<IOnEndRow> {
  int m_Rows = 0, m_Rate = 0, m_SkillId = 0, m_CastSkillCount = 0;
  TargetType m_TargetType{};
  int m_CurrentRowCount = 0;
  PVE_PARAMS(m_Rows, m_Rate, m_SkillId, m_CastSkillCount, m_TargetType);
  PVE_SAVED(TraitBase, m_CurrentRowCount);

  void OnEndRow(PveData&) override {
    if (++m_CurrentRowCount != m_Rows) return;
    m_CurrentRowCount = 0;
    if (Roll(m_Rate)) CastForHero(*pve, m_TargetType, m_SkillId, m_CastSkillCount);
  }
};

// A chance of a cast when m_Count matching cards have come into play; with m_IsRest, again and again.
class TargetsAppearTrait final : public Trait<IAfterNewEntityAddToPve> {
  TargetType m_TargetType{};
  int m_Count = 0, m_Rate = 0, m_SkillId = 0;
  TargetType m_SkillTargetType{};
  bool m_IsRest = false;
  int m_EntityAppearCount = 0;
  PVE_PARAMS(m_TargetType, m_Count, m_Rate, m_SkillId, m_SkillTargetType, m_IsRest);
  PVE_SAVED(TraitBase, m_EntityAppearCount);

  void AfterNewEntityAddToPve(EntityBase& entity) override {
    if (!pve->GetHero() || !TargetSelector::IsTarget(*pve, m_TargetType, pve->GetHeroSerialId(), entity.serialId))
      return;
    if (++m_EntityAppearCount != m_Count) return;
    if (m_IsRest) m_EntityAppearCount = 0;
    if (Roll(m_Rate)) CastForHero(*pve, m_SkillTargetType, m_SkillId, 1);
  }
};

}  // namespace

void RegisterRowTraits(ClassRegistry& classes) {
  classes.Add<GenerateEntityBeforeGenerateRowDataTrait, GenerateDropItemBeforeGenerateRowDataTrait,
              GenerateItemToBagOnEntityDieTrait, GiveItemOnEnterRowTrait, AddMoreEntitiesWhenEntityAddToPveTrait,
              ForwardRowsTrait, TargetsAppearTrait>();
}

}  // namespace velmora::pve
