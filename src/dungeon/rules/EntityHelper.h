#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/PveRows.h"
#include "dungeon/entities/HeroEntity.h"

namespace velmora::pve {
class SinglePve;
}

// What rules and screens ask about entities and their rows. A missing row gives nothing, an empty text or 0.
namespace velmora::pve::EntityHelper {

// Factories (Factories.cpp). Each is empty when the row is missing or names no class of that kind.

Ref<ItemBase> CreateEntity(const EntitySetupParam& setup);
Ref<ItemBase> CreateEntity(Pve& pve, int tableId);
Ref<HeroEntity> CreateHeroEntity(const EntitySetupParam& setup, int blood, int attack, int intelligence);
bool IsInstance(int tableId);
// For an id that IsInstance.
Ref<SinglePve> CreateInstance(Pve& pve, int tableId);
Ref<SkillBase> CreateSkill(int casterSerialId, int skillTableId, SkillSource source, int sourceEx, bool isAppendSkill);
Ref<Condition> CreateCondition(const IPveEntity& owner, int tableId);
Ref<BehaviorBase> CreateBehavior(EntityBase& owner, int tableId);
Ref<TraitBase> CreateTrait(const IPveEntity& owner, int tableId, EffectSource source = EffectSource::None,
                           int sourceParam = 0);
// Creates the trait and adds it. An id of 0 stands for none.
void GiveTrait(ITraitEntity& owner, int tableId, EffectSource source = EffectSource::None, int sourceParam = 0);

// Rows (Queries.cpp)

// The entity's row in the table of its kind.
template <class Row>
Ptr<const Row> GetEntityDefineTable(int tableId) {
  const auto entity = TableMgr::GetDataRow<DREntity>(tableId);
  return entity ? TableMgr::GetDataRow<Row>(entity->SubId) : nullptr;
}

EntityType GetEntityType(int tableId);
MonsterType GetMonsterType(int tableId);
SKillEffectSubType GetBuffMark(int buffTableId);
// What an equipment that has levels gains from them.
Ptr<const DRLevelstage> GetLevelStages(int equipmentId);
constexpr bool GoesIntoItemBag(EntityType type) { return type == EntityType::Equipment || type == EntityType::Prop; }
constexpr bool GoesIntoScrollBag(EntityType type) { return type == EntityType::Scroll || type == EntityType::Missile; }

// The board (Queries.cpp)

// The camps Boss, Neutral and None are nobody's enemy and nobody's friend. Bosses are of the camp Monster.
bool IsEnemy(const EntityBase& a, const EntityBase& b);
bool IsFriend(const EntityBase& a, const EntityBase& b);
int EnemyCountInVision(const EntityBase& entity);
int FriendCoutInVision(const EntityBase& entity);
// The serial ids of the hero and the monsters in battle.
std::vector<int> EntityRealInBattle(const PveData& data);
std::vector<Ref<EntityBase>> GetMonstersInBattle(const PveData& data);
// The cells that a card covers, its own first.
std::vector<EntityPosition> GetFootprint(EntityPosition anchor, bool isBoss);
std::vector<EntityPosition> GetDropPositionDefine(const EntityBase& entity);

// An entity's effects (Queries.cpp)

template <class State>
Ref<State> GetState(const EntityBase& entity) {
  for (const auto& buff : entity.GetBuffs()) {
    if (auto state = buff.As<State>()) return state;
  }
  return nullptr;
}

template <class State>
bool IsEntityHaveState(const EntityBase& entity) {
  return static_cast<bool>(GetState<State>(entity));
}

template <class State>
Ref<State> GetEntityBuffByTableId(const EntityBase& entity, int buffTableId) {
  return entity.Buffs().GetBuffById(buffTableId).As<State>();
}

template <class Behavior>
Ref<Behavior> GetBehavior(const EntityBase& entity) {
  for (const EntityBase::Trigger& trigger : entity.Behaviors().GetBehaviorGroups()) {
    for (const auto& group : trigger.groups) {
      for (const auto& behavior : group->GetBehaviors()) {
        if (auto found = behavior.As<Behavior>()) return found;
      }
    }
  }
  return nullptr;
}

bool IsEntityHaveSKillEffectSubType(const EntityBase& entity, SKillEffectSubType type);
// Whether it holds both a shield and, itself, a trait that reflects.
bool CanReflectDamage(const EntityBase& entity);
// The rounds until a periodic trait fires: 0 when it is due, -1 when it is not periodic.
int GetRound(const TraitBase& trait);
// The same for the soonest of the entity's traits.
int GetRoundDesc(const EntityBase& entity);
bool CompareTwoParamsByCompareTypeDefine(CompareTypeDefine type, int first, int second);
// Coins with the hero's bonus.
int GetAncientCoinsByExplorationPoint(EntityBase& entity, int baseValue);

// Skills (SkillOperations.cpp)

// The attributes that belong to one damage type.
struct DamageSchool {
  SkillType skillType;
  AttributeDefine effectBonus;
  AttributeDefine damageBonus;
  AttributeDefine resistance;
};

// Null for None and AllScroll.
const DamageSchool* GetDamageSchool(DamageType damageType);
SkillType GetSkillType(DamageType damageType);
TargetType GetSkillTargetType(int skillTableId);
// A skill's base value with all of the caster's bonuses.
int GetSkillEffectAddByPercentFinalValue(EntityBase& caster, int baseValue, int skillTableId, DamageType damageType,
                                         SkillEffectType effectType, TargetType targetType);
// Queues the skill at one of those whom it could be aimed at, if there is anyone.
void CastAtRandomTarget(EntityBase& caster, int skillTableId, SkillSource source, int sourceEx,
                        bool isCounterAttack = false);

// Texts (Texts.cpp)

// A prop that stands for an item of the main game has that item's row instead of a card.
Ptr<const DRAvatarcards> GetEntityAvatarOrSlgProp(int tableId, Ptr<const DRSlgprop>& slgProp);
std::string GetEntityName(int tableId);
// The id and the name, for error lines.
std::string GetEntityTableInfo(int tableId);
std::string GetEntityTexture(int tableId);
std::string GetBuffName(int buffTableId);
std::string GetTargetTypeName(TargetType targetType);
std::string GetAttributeName(AttributeDefine attribute);
bool IsAttributeShowPercent(AttributeDefine attribute);
std::string GetSkillName(int skillTableId);
std::string GetSkillDesc(EntityBase& caster, int skillTableId);
std::string GetTraitName(int traitTableId);
Ptr<const DRAvatarcards> GetProfessionAttributeAvatar(int professionAttributeId);
Ptr<const DRAvatarcards> GetProfessionAvatarcardsById(int professionId);

// Rolls (Rolls.cpp)

using AttributeSet = std::vector<std::pair<AttributeDefine, int>>;

std::vector<int> LootIds(const std::vector<LootResult>& loot, LootGoodsType type);
// The filled entries of a DRMazeattributes row, without a roll.
AttributeSet GetAttributeEntries(int attributeTableId);
AttributeSet GetEntityRandomAttributes(Pve& pve, int tableId, int& attributeTableId);
std::vector<int> GetTraitList(Pve& pve, int tableId);
AttributeSet GetProfessionRandomAttributes(Pve& pve, int professionAttributeTableId);
std::vector<int> GetProfessionRandomTraits(Pve& pve, int professionAttributeTableId);
std::vector<DistributeItemInfo> GetProfessionRandomRewardItems(Pve& pve, int professionAttributeTableId);
AttributeSet GetRuneRandomAttributes(Pve& pve, int itemTableId);
std::vector<int> GetRuneRandomTraits(Pve& pve, int itemTableId);
AttributeSet GetRunewordRandomAttributes(Pve& pve, int runewordId);
std::vector<int> GetRunewordRandomTraits(Pve& pve, int runewordId);
std::vector<int> GetMagicFindEntityIds(Pve& pve, int magicFindId);
// In a daily dungeon the listed traits drop items of the main game less often with every entry of the day.
bool IsCanGenerateDropItem(Pve& pve, int tableId, int rate, int traitId);
// All of them if there are no more than `count`; otherwise so many, picked outside the seeded streams.
std::vector<int> PickByClock(Pve& pve, std::vector<int> candidates, int count);

// Crafting (Crafting.cpp)

// What the first recipe for exactly these items makes.
std::optional<DistributeItemInfo> ComposeItem(std::vector<int> itemTableIds);

struct Sacrifice {
  bool raised = false;
  // The staff is at its top level already.
  bool isLimit = false;
  // The staff's serial id, or the table ids of what was given.
  std::vector<int> resultItems;
};

// The staff changes its level. Any other item is traded for loot by its stars.
Sacrifice SacrificeItem(Pve& pve, int tumulusTableId, const Ref<ItemBase>& item);
// Splits one item off its stack, so that it can change on its own.
Ref<ItemBase> GetChangingAttributeItem(HeroEntity& hero, const Ref<ItemBase>& item);
// Appends the words that the item's runes form, and the runes left over.
void GetRuneIdAndRunewordIdList(const ItemBase& item, std::vector<int>& runeList, std::vector<int>& runewordList);
bool EquipmentIsCanInlay(int equipmentId, EquipSpecialType type1, EquipSpecialType type2 = EquipSpecialType::None);
bool IsCanAddScroll(HeroEntity& hero, int tableId);

// Infection (Infection.cpp)

// At the end of a round infective buffs spread between the monsters; at its start the newly caught become ready to.
void HandlerBuffInfection(PveData& data, bool isEndRound);

}  // namespace velmora::pve::EntityHelper
