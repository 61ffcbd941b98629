/*
 * Answers read-style questions about table ids and live entities: what kind of thing an id is, who
 * stands on whose side, which cells an entity covers and how soon a trait comes round. Lookups by
 * id fall back to None or null when there is no row. All side questions go through SideOf, so the
 * enemy and friend tests and the two vision counts agree with each other. Battle queries walk
 * entitiesInBattle and still test InBattle() on its entries, since being listed isn't taken as
 * proof of being in battle.
 */
#include "dungeon/Rules.h"
#include "dungeon/traits/Conditions.h"

namespace velmora::pve::EntityHelper {
namespace {

// Nobody is neither friend nor enemy of anyone, not even of another Nobody.
enum class Side { Nobody, Heroes, Monsters };

Side SideOf(const EntityBase& entity) {
  const CampDefine camp = entity.campDefine();
  if (camp == CampDefine::Hero || camp == CampDefine::Attendant) return Side::Heroes;
  return camp == CampDefine::Monster ? Side::Monsters : Side::Nobody;
}

// Skips the entity itself by address: IsFriend(a, a) is true for a hero or a monster, so each
// would otherwise count itself as a friend.
int CountInBattle(const EntityBase& entity, bool (*related)(const EntityBase&, const EntityBase&)) {
  return static_cast<int>(std::ranges::count_if(entity.Data().entitiesInBattle, [&](const auto& other) {
    return other->InBattle() && other != &entity && related(entity, *other);
  }));
}

// A positive count beats 0, which beats -1.
int Sooner(int a, int b) { return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b); }

}  // namespace

EntityType GetEntityType(int tableId) {
  const auto row = tableId > 0 ? TableMgr::GetDataRow<DREntity>(tableId) : nullptr;
  return row ? static_cast<EntityType>(row->SubType) : EntityType::None;
}

// The entity type is checked first, so the id of something else is not looked up among the monster
// cards and simply gives None.
MonsterType GetMonsterType(int tableId) {
  const auto card =
      GetEntityType(tableId) == EntityType::Monster ? GetEntityDefineTable<DRMonstercards>(tableId) : nullptr;
  return card ? static_cast<MonsterType>(card->Type) : MonsterType::None;
}

SKillEffectSubType GetBuffMark(int buffTableId) {
  const auto row = buffTableId > 0 ? TableMgr::GetDataRow<DRBuff>(buffTableId) : nullptr;
  return row ? static_cast<SKillEffectSubType>(row->BuffMark) : SKillEffectSubType::None;
}

Ptr<const DRLevelstage> GetLevelStages(int equipmentId) {
  const auto row = GetEntityDefineTable<DREquip>(equipmentId);
  if (!row) return nullptr;
  for (const auto& group : row->equipGroupIds) {
    // The first Hierarchy group with a non-zero id decides. One with id 0 is passed over and the
    // search goes on.
    if (group.SpecialType == EnumValue(EquipSpecialType::Hierarchy) && group.SpecialId != 0) {
      return TableMgr::GetDataRow<DRLevelstage>(group.SpecialId);
    }
  }
  return nullptr;
}

bool IsEnemy(const EntityBase& a, const EntityBase& b) {
  const Side first = SideOf(a), second = SideOf(b);
  return first != Side::Nobody && second != Side::Nobody && first != second;
}

bool IsFriend(const EntityBase& a, const EntityBase& b) {
  // Checking one side against Nobody is enough, because the equality test then carries it over to
  // the other.
  const Side side = SideOf(a);
  return side != Side::Nobody && side == SideOf(b);
}

int EnemyCountInVision(const EntityBase& entity) { return CountInBattle(entity, IsEnemy); }

int FriendCoutInVision(const EntityBase& entity) { return CountInBattle(entity, IsFriend); }

std::vector<int> EntityRealInBattle(const PveData& data) {
  std::vector<int> ids;
  for (const auto& entity : data.entitiesInBattle) {
    if (entity->InBattle() && (entity->IsHero() || entity->IsMonster())) ids.push_back(entity->serialId);
  }
  return ids;
}

std::vector<Ref<EntityBase>> GetMonstersInBattle(const PveData& data) {
  std::vector<Ref<EntityBase>> monsters;
  for (const auto& entity : data.entitiesInBattle) {
    if (entity->InBattle() && entity->IsMonster()) monsters.push_back(entity);
  }
  return monsters;
}

// The anchor is the corner with the lowest row and column. A boss anchored at {1, 2} covers {1,
// 2}, {1, 3}, {2, 2} and {2, 3}; others cover the anchor alone.
std::vector<EntityPosition> GetFootprint(EntityPosition anchor, bool isBoss) {
  if (!isBoss) return {anchor};
  const auto [row, column] = anchor;
  return {anchor, {row, column + 1}, {row + 1, column}, {row + 1, column + 1}};
}

std::vector<EntityPosition> GetDropPositionDefine(const EntityBase& entity) {
  return GetFootprint(entity.entityPosition, entity.IsBoss());
}

bool IsEntityHaveSKillEffectSubType(const EntityBase& entity, SKillEffectSubType type) {
  return std::ranges::any_of(entity.GetBuffs(), [&](const auto& buff) { return GetBuffMark(buff->tableId) == type; });
}

// Needs both halves: a reflecting trait does nothing here once the shield buff is gone. The trait
// is recognised by the interface it implements, not by a table id.
bool CanReflectDamage(const EntityBase& entity) {
  const auto reflects = [](const auto& trait) { return dynamic_cast<IShieldAntiInjuryTrait*>(trait.Get()) != nullptr; };
  return IsEntityHaveSKillEffectSubType(entity, SKillEffectSubType::Shield) &&
         std::ranges::any_of(entity.GetTraits(), reflects);
}

int GetRound(const TraitBase& trait) {
  int soonest = -1;
  for (const auto& condition : trait.GetConditions()) {
    // Negative rounds are raised to 0, so that they can't be mistaken for -1, which means the
    // trait has no round condition. Rounds 3, 0 and 5 give 3: 3 beats -1, 0 loses to 3, and 3 is
    // less than 5.
    if (const auto period = condition.As<CC_RoundTime>()) soonest = Sooner(soonest, std::max(0, period->GetRound()));
  }
  return soonest;
}

int GetRoundDesc(const EntityBase& entity) {
  int soonest = -1;
  for (const auto& trait : entity.GetTraits()) soonest = Sooner(soonest, GetRound(*trait));
  return soonest;
}

bool CompareTwoParamsByCompareTypeDefine(CompareTypeDefine type, int first, int second) {
  switch (type) {
    case CompareTypeDefine::Equal: return first == second;
    case CompareTypeDefine::NotEqual: return first != second;
    case CompareTypeDefine::More: return first > second;
    case CompareTypeDefine::MoreAndEqual: return first >= second;
    case CompareTypeDefine::Less: return first < second;
    case CompareTypeDefine::LessAndEqual: return first <= second;
    default: return false;
  }
}

int GetAncientCoinsByExplorationPoint(EntityBase& entity, int baseValue) {
  const int bonus = entity.pve->GetHero()->GetFinalAttribute(AttributeDefine::AllWaysToGetExplorationPoints);
  // The product is taken in 64 bits so that a large base can't overflow before the division. A
  // base of 250 with a bonus of 15 gives 250 * 115 / 100 = 287, rounded down; a bonus of -100 or
  // lower gives 0.
  return static_cast<int>(int64_t{std::max(0, baseValue)} * std::max(0, 100 + bonus) / 100);
}

}  // namespace velmora::pve::EntityHelper
