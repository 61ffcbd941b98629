/*
 * Moves entities, traits and buffs into and out of the battle, and takes attribute snapshots
 * around such changes so that the client learns what they did to the numbers. Hooks let other
 * effects react, and one that runs before a trait or buff is added can refuse it by clearing its
 * valid flag. EntityCheck and BuffCheck sweep over everyone in battle.
 */
#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"

namespace velmora::pve::GlobalInterfaceHelper {

void EntityAddToPve(Pve& pve, const Ref<EntityBase>& entity, bool calcAttribute) {
  pve.pveData->AddEntityToBattle(entity, calcAttribute);
}

void SetEntityState(EntityBase& entity, EntityState state, bool calcAttribute) {
  Pve& pve = *entity.pve;
  // Entering Prepare or Battle takes no snapshots here, even if calcAttribute is set.
  const bool compares = calcAttribute && state != EntityState::Prepare && state != EntityState::Battle;
  if (compares) pve.snapshots.BuildAttributesBefore();
  entity.SetEntityState(state);
  if (state == EntityState::Battle) pve.hooks.Call(&IAfterNewEntityAddToPve::AfterNewEntityAddToPve, entity);
  if (compares) pve.snapshots.BuildAttributesAfter(AttributeChangeReason::None());
}

// Taken by value, so this reference keeps the entity alive while the battle lists let go of it.
void EntityRemoveFromPve(Pve& pve, Ref<EntityBase> entity) {
  pve.snapshots.BuildAttributesBefore();
  pve.pveData->RemoveEntityFromBattle(*entity);
  // A companion that falls in a dark room does not wait outside.
  pve.MainData().RemoveEntityFromBattle(*entity);
  if (const auto hero = pve.GetHero()) pve.hooks.Call(&IAfterRemoveEntity::AfterRemoveEntity, *hero, *entity);
  entity->Retire();
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::None());
}

void EntityCheck(PveData& data) {
  // Collected first, because a removal changes the battle's list, which must not happen while a
  // loop walks it.
  std::vector<Ref<EntityBase>> leaving;
  for (const auto& entity : data.entitiesInBattle) {
    if (entity->GetEntityState() == EntityState::Invalid) leaving.push_back(entity);
  }
  for (const auto& entity : leaving) {
    EntityRemoveFromPve(*data.pve, entity);
    RemoveEntityBehavior::ClientRemoveEntity(*data.pve, entity->GetEntityRemoveType(), entity->serialId);
  }
}

void TraitAddToEntity(EntityBase& entity, const Ref<TraitBase>& trait) {
  Pve& pve = *entity.pve;
  trait->SetValid(true);
  pve.hooks.Call(&IBeforeTraitAddToEntity::BeforeTraitAddToEntity, entity, *trait);
  // Taken after the hook: a listener may run a snapshot pair of its own, which would replace an
  // earlier "before", and its changes are not put down to this trait.
  pve.snapshots.BuildAttributesBefore();
  if (!trait->IsValid()) return;
  trait->Setup(pve, entity.serialId);
  entity.AddTrait(trait);
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::Trait());
}

void BuffAddToEntity(EntityBase& entity, const Ref<IBuff>& buff) {
  Pve& pve = *entity.pve;
  buff->SetValid(true);
  pve.hooks.Call(&IBeforeBuffAddToEntity::BeforeBuffAddToEntity, entity, *buff);
  pve.snapshots.BuildAttributesBefore();
  if (!buff->IsValid()) {
    // A refused buff gives up its registrations, unless the entity already holds this very object,
    // which still needs them.
    if (!Contains(entity.GetBuffs(), buff)) buff->UnRegistTraitInterface();
    return;
  }
  buff->Setup(pve, entity.serialId);
  entity.Buffs().AddBuff(buff);
  pve.hooks.Call(&IAfterBuffAddToEntity::AfterBuffAddToEntity, entity, *buff);
  pve.snapshots.BuildAttributesAfter(AttributeChangeReason::Buff(entity.serialId, buff->tableId));
}

void BuffRemoveFromEntity(EntityBase& entity, IBuff& buff) {
  // Called while the entity still holds the buff, so listeners can look at both.
  entity.pve->hooks.Call(&IBeforeBuffRemoveFromEntity::BeforeBuffRemoveFromEntity, entity, buff);
  entity.Buffs().RemoveBuff(buff);
}

void BuffCheck(PveData& data) {
  data.pve->snapshots.BuildAttributesBefore();
  for (const auto& entity : data.entitiesInBattle) entity->Buffs().CheckBuff();
  // One pair spans the whole sweep, so the reason can name no single entity or buff and carries -1
  // for both.
  data.pve->snapshots.BuildAttributesAfter(AttributeChangeReason::Buff(-1, -1));
}

}  // namespace velmora::pve::GlobalInterfaceHelper
