// What the run does with the player's inputs that no waiting behaviour takes.
#include "dungeon/run/PveCommands.h"

#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// Passes an input on to the entity that it names.
void Trigger(const Ref<EntityBase>& entity, void (EntityBehaviors::*trigger)(), LogPattern notFound, int serialId) {
  if (entity) {
    (entity->Behaviors().*trigger)();
  } else {
    PveLog::Warning(notFound, serialId);
  }
}

constexpr const char* kNotOnBoard = "无法在场景中找到实体 {0}";
constexpr const char* kNotInItemBag = "无法在物品背包中找到物品 {0}";

}  // namespace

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
  Trigger(m_Run.GetHero()->GetItemFromScrollBagBySerialId(id), &EntityBehaviors::OnItemCastEvent,
          "无法在卷轴背包中找到物品 {0}", id);
}

void PveCommands::OnItemUseToPveEvent(ItemUseToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(m_Run.GetHero()->GetItemFromItemBagBySerialId(id), &EntityBehaviors::OnItemUseEvent, kNotInItemBag, id);
}

void PveCommands::OnEquipItemEvent(ItemEquipToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(m_Run.GetHero()->GetItemFromItemBagBySerialId(id), &EntityBehaviors::OnItemEquipEvent, kNotInItemBag, id);
}

void PveCommands::OnUnEquipItemEvent(ItemUnequipToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(m_Run.GetHero()->GetItemFromEquipmentBagBySerialId(id), &EntityBehaviors::OnItemUnequipEvent,
          "无法在装备背包中找到物品 {0}", id);
}

void PveCommands::OnItemDecomposeToPveEvent(ItemDecomposeToPveEvent& event) {
  m_Run.hooks.Call(&IItemDecompose::ItemDecompose, *m_Run.GetHero(), event.itemSerialId, event.count);
}

void PveCommands::OnSkillDecomposeToPveEvent(SkillDecomposeToPveEvent& event) {
  m_Run.hooks.Call(&ISkillDecompose::SkillDecompose, *m_Run.GetHero(), event.skillSerialId, event.count);
}

void PveCommands::OnReviveToPveEvent(ReviveToPveEvent&) { OnRevive(); }

// The hero stands again with full HP, which as a heal still gains its cure bonus.
void PveCommands::OnRevive() {
  const auto hero = m_Run.GetHero();
  if (!hero) return PveLog::Error("There is no hero to revive.");
  GlobalInterfaceHelper::SetEntityState(*hero, EntityState::Battle, true);
  m_Run.hooks.Call(&IExperienceTraitAddAttribute::ExperienceTraitAddAttribute, *hero);
  const int hpMax = hero->GetFinalAttribute(AttributeDefine::HPMax);
  hero->SendChange(AttributeDefine::HP, AttributeChangeType::AddByValue, hpMax, AttributeChangeReason::Revive());
}

void PveCommands::OnBossSkillEffectToPveEvent(BossSkillEffectToPveEvent& event) {
  const auto boss = m_Run.GetEntity(event.serialId);
  if (!boss) return;
  PveLog::Info("技能释放：{0} 释放了技能 {1}", *boss, event.skillTableId);
  EntityHelper::CastAtRandomTarget(*boss, event.skillTableId, SkillSource::Trait, event.effectBasetableId);
}

void PveCommands::OnRotateToPveEvent(RotateToPveEvent& event) {
  if (const auto card = m_Run.GetEntity(event.serialId)) m_Run.hooks.Call(&IRotateCard::RotateCard, *card);
}

// The boss stays on the board, and only the hooks of the death itself hear of it.
void PveCommands::OnQuorvelKillBossToPveEvent(QuorvelKillBossToPveEvent& event) {
  const auto boss = m_Run.GetEntity(event.serialId);
  if (!boss) return;
  m_Run.hooks.Call(&IOnEntityDie::OnEntityDie, *boss);
  GlobalInterfaceHelper::SetEntityState(*boss, EntityState::Die, true);
}

}  // namespace velmora::pve
