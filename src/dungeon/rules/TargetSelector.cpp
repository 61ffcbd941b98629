/*
 * Decides whom a target type reaches by testing entities one at a time with Qualifies. Types in
 * ReachesAll collect everyone who qualifies, while the others accept or reject the chosen target.
 * Self and Hero are settled by serial id before an entity is looked up, which is why Qualifies has
 * no case for them.
 */
#include "dungeon/rules/TargetSelector.h"

#include "dungeon/Rules.h"

namespace velmora::pve::TargetSelector {
namespace {

using EntityHelper::IsEnemy;
using EntityHelper::IsFriend;
using enum TargetType;

// Boss, Elite, Monster, Attendant and AllInPve look at the entity alone, whatever side the owner
// is on. OwnSide names the owner separately because an owner on no side is not even its own
// friend.
bool Qualifies(TargetType type, const EntityBase& owner, const EntityBase& entity) {
  switch (type) {
    case Enemy:
    case AllEmenies: return IsEnemy(owner, entity);
    case MonsterNoBoss: return IsEnemy(owner, entity) && !entity.IsBoss();
    case Boss: return entity.GetMonsterType() == MonsterType::Boss;
    case Elite: return entity.GetMonsterType() == MonsterType::Elite;
    case Monster: return entity.GetMonsterType() == MonsterType::Normal;
    case Friend:
    case SingleFriend: return IsFriend(owner, entity);
    case FriendWithHp: return IsFriend(owner, entity) && entity.HasAttribute(AttributeDefine::HP);
    case OwnSide: return IsFriend(owner, entity) || &owner == &entity;
    case Attendant: return entity.GetEntityType() == EntityType::Attendant;
    case AllInPve: return true;
    default: return false;
  }
}

// These ignore the chosen target.
bool ReachesAll(TargetType type) {
  return type == Self || type == Hero || type == AllEmenies || type == AllInPve || type == OwnSide ||
         type == MonsterNoBoss;
}

}  // namespace

bool IsTarget(Pve& pve, TargetType type, int owner, int target) {
  if (type == Self) return target == owner;
  if (type == Hero) return target == pve.GetHeroSerialId();
  const auto from = pve.GetEntity(owner);
  const auto to = pve.GetEntity(target);
  // For the types that reach all, this matches the battle filter in GetSelectableTargets.
  // SingleFriend needs it too, but an Enemy already chosen may be out of battle.
  if (!from || !to || ((ReachesAll(type) || type == SingleFriend) && !to->InBattle())) return false;
  return Qualifies(type, *from, *to);
}

std::vector<int> GetSelectableTargets(Pve& pve, TargetType type, int owner) {
  if (type == Self) return {owner};
  if (type == Hero) return {pve.GetHeroSerialId()};
  const auto from = pve.GetEntity(owner);
  // A SingleFriend has to be named by the caller, so there is no list to choose from.
  if (!from || type == SingleFriend) return {};
  std::vector<int> ids;
  for (const auto& entity : pve.pveData->entitiesInBattle) {
    if (entity->InBattle() && Qualifies(type, *from, *entity)) ids.push_back(entity->serialId);
  }
  return ids;
}

std::vector<int> GetTargets(Pve& pve, TargetType type, int owner, int target) {
  if (ReachesAll(type)) return GetSelectableTargets(pve, type, owner);
  if (IsTarget(pve, type, owner, target)) return {target};
  // A monster that has lost its mark turns on the hero.
  if (type == Enemy && IsTarget(pve, type, owner, pve.GetHeroSerialId())) return {pve.GetHeroSerialId()};
  // An Enemy skill cast from the hero's side ends here when its target doesn't qualify, since the
  // hero is no enemy of that side.
  return {};
}

}  // namespace velmora::pve::TargetSelector
