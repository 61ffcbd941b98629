// What the run does with the player's inputs that no waiting behaviour takes.
#include "dungeon/run/PveCommands.h"

#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// Passes an input on to the entity that it names.
void Trigger(const Ref<EntityBase>& entity, void (EntityBehaviors::*trigger)(), LogPattern notFound, int serialId) {
  // The null test comes first because the entity is whatever a lookup returned. An input for
  // something already gone ends as a warning and changes nothing.
  if (entity) {
    (entity->Behaviors().*trigger)();
  } else {
    PveLog::Warning(notFound, serialId);
  }
}

// The hero that an input needs. One that comes while no hero is on the board, late or forged, is refused.
Ref<HeroEntity> HeroFor(const Pve& run, std::string_view input, int serialId) {
  // Callers must test the result before using it. The warning is already written here, so they
  // return without another.
  auto hero = run.GetHero();
  if (!hero) Log::Warning("There is no hero to take {0} of {1}.", input, serialId);
  return hero;
}

// Shared by handlers that search the same place; {0} takes the serial id that was not found.
constexpr const char* kNotOnBoard = "无法在场景中找到实体 {0}";
constexpr const char* kNotInItemBag = "无法在物品背包中找到物品 {0}";

}  // namespace

// Binds the handlers to this object. Until it has run, none of these inputs reaches them.
void PveCommands::Subscribe(EventManager& events) {
  events.Subscribe(this, &PveCommands::OnItemCastToPveEvent);
  events.Subscribe(this, &PveCommands::OnItemClickToPveEvent);
  events.Subscribe(this, &PveCommands::OnItemUseToPveEvent);
  events.Subscribe(this, &PveCommands::OnEquipItemEvent);
  events.Subscribe(this, &PveCommands::OnUnEquipItemEvent);
  events.Subscribe(this, &PveCommands::OnItemDecomposeToPveEvent);
  events.Subscribe(this, &PveCommands::OnSkillDecomposeToPveEvent);
  events.Subscribe(this, &PveCommands::OnReviveToPveEvent);
  events.Subscribe(this, &PveCommands::OnNpcAttChangeToPveEvent);
  events.Subscribe(this, &PveCommands::OnBossSkillEffectToPveEvent);
  events.Subscribe(this, &PveCommands::OnRotateToPveEvent);
  events.Subscribe(this, &PveCommands::OnQuorvelKillBossToPveEvent);
}

void PveCommands::OnItemClickToPveEvent(ItemClickToPveEvent& event) {
  Trigger(m_Run.GetEntity(event.itemSerialId), &EntityBehaviors::OnItemClickEvent, kNotOnBoard, event.itemSerialId);
}

void PveCommands::OnNpcAttChangeToPveEvent(NpcAttChangeToPveEvent& event) {
  Trigger(m_Run.GetEntity(event.npcSerialId), &EntityBehaviors::OnNPCAttChangeEvent, kNotOnBoard, event.npcSerialId);
}

void PveCommands::OnItemCastToPveEvent(ItemCastToPveEvent& event) {
  const int id = event.itemSerialId;
  const auto hero = HeroFor(m_Run, "a cast", id);
  if (!hero) return;
  // A cast searches the scroll bag alone. The same id lying in another bag ends in the not-found
  // warning.
  Trigger(hero->GetItemFromScrollBagBySerialId(id), &EntityBehaviors::OnItemCastEvent, "无法在卷轴背包中找到物品 {0}",
          id);
}

void PveCommands::OnItemUseToPveEvent(ItemUseToPveEvent& event) {
  const int id = event.itemSerialId;
  const auto hero = HeroFor(m_Run, "a use", id);
  if (!hero) return;
  Trigger(hero->GetItemFromItemBagBySerialId(id), &EntityBehaviors::OnItemUseEvent, kNotInItemBag, id);
}

void PveCommands::OnEquipItemEvent(ItemEquipToPveEvent& event) {
  const int id = event.itemSerialId;
  const auto hero = HeroFor(m_Run, "an equip", id);
  if (!hero) return;
  // Equipping looks in the item bag, where the item still lies, while unequipping looks in the
  // equipment bag. An equip repeated after the item has moved finds nothing and is logged.
  Trigger(hero->GetItemFromItemBagBySerialId(id), &EntityBehaviors::OnItemEquipEvent, kNotInItemBag, id);
}

void PveCommands::OnUnEquipItemEvent(ItemUnequipToPveEvent& event) {
  const int id = event.itemSerialId;
  const auto hero = HeroFor(m_Run, "an unequip", id);
  if (!hero) return;
  Trigger(hero->GetItemFromEquipmentBagBySerialId(id), &EntityBehaviors::OnItemUnequipEvent,
          "无法在装备背包中找到物品 {0}", id);
}

void PveCommands::OnItemDecomposeToPveEvent(ItemDecomposeToPveEvent& event) {
  const auto hero = HeroFor(m_Run, "a decomposition", event.itemSerialId);
  // No bag is searched here, unlike for a use or an equip: the hooks receive the hero, the serial
  // id and the count, and the work is theirs.
  if (hero) m_Run.hooks.Call(&IItemDecompose::ItemDecompose, *hero, event.itemSerialId, event.count);
}

void PveCommands::OnSkillDecomposeToPveEvent(SkillDecomposeToPveEvent& event) {
  const auto hero = HeroFor(m_Run, "a decomposition", event.skillSerialId);
  if (hero) m_Run.hooks.Call(&ISkillDecompose::SkillDecompose, *hero, event.skillSerialId, event.count);
}

void PveCommands::OnReviveToPveEvent(ReviveToPveEvent&) { OnRevive(); }

// The hero stands again with full HP, which as a heal still gains its cure bonus.
void PveCommands::OnRevive() {
  const auto hero = m_Run.GetHero();
  if (!hero) return PveLog::Error("There is no hero to revive.");
  // The state comes first, because PveCombat drops attribute changes for a target that is not in
  // battle, and the heal below would be lost.
  GlobalInterfaceHelper::SetEntityState(*hero, EntityState::Battle, true);
  m_Run.hooks.Call(&IExperienceTraitAddAttribute::ExperienceTraitAddAttribute, *hero);
  // Read after the trait hooks, so that a maximum they have changed is the one healed to.
  const int hpMax = hero->GetFinalAttribute(AttributeDefine::HPMax);
  hero->SendChange(AttributeDefine::HP, AttributeChangeType::AddByValue, hpMax, AttributeChangeReason::Revive());
}

void PveCommands::OnBossSkillEffectToPveEvent(BossSkillEffectToPveEvent& event) {
  const auto boss = m_Run.GetEntity(event.serialId);
  // A boss that has left the board makes this input do nothing, and no line is logged.
  if (!boss) return;
  PveLog::Info("技能释放：{0} 释放了技能 {1}", *boss, event.skillTableId);
  EntityHelper::CastAtRandomTarget(*boss, event.skillTableId, SkillSource::Trait, event.effectBasetableId);
}

void PveCommands::OnRotateToPveEvent(RotateToPveEvent& event) {
  // The hooks take a reference, so the card must be found first; an unknown id is passed over
  // silently.
  if (const auto card = m_Run.GetEntity(event.serialId)) m_Run.hooks.Call(&IRotateCard::RotateCard, *card);
}

// The boss stays on the board, and only the hooks of the death itself hear of it.
void PveCommands::OnQuorvelKillBossToPveEvent(QuorvelKillBossToPveEvent& event) {
  const auto boss = m_Run.GetEntity(event.serialId);
  if (!boss) return;
  // As in HandleDeath, the hooks hear of the death before the state changes. Unlike there, HP is
  // not set to zero and the revive hooks are not asked, so nothing here can call the death off.
  m_Run.hooks.Call(&IOnEntityDie::OnEntityDie, *boss);
  GlobalInterfaceHelper::SetEntityState(*boss, EntityState::Die, true);
}

}  // namespace velmora::pve
