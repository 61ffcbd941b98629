// The player's inputs, and the handlers of those that no waiting behaviour takes.
#include "base/Crc32.h"
#include "dungeon/Rules.h"
#include "dungeon/save/JsonWriter.h"

namespace velmora::pve {
namespace {

template <class E>
std::string JournalLine(E& input) {
  static const std::string kName = ShortTypeName(typeid(E));
  JsonWriter writer(JsonWriter::Layout::OneLine);
  writer.Object(FullTypeName(kName), [&] {
    int id = static_cast<int>(Crc32(kName));
    input.Fields(writer);
    writer.Field("Id", id);
  });
  return writer.TakeText();
}

// Passes an input on to the entity that it names.
void Trigger(const Ref<EntityBase>& entity, void (EntityBase::*trigger)(), LogPattern notFound, int serialId) {
  if (entity) {
    (entity.Get()->*trigger)();
  } else {
    PveLog::Warning(notFound, serialId);
  }
}

constexpr const char* kNotOnBoard = "无法在场景中找到实体 {0}";
constexpr const char* kNotInItemBag = "无法在物品背包中找到物品 {0}";

}  // namespace

template <class E>
void Pve::Accept(E input, bool endsTurn) {
  if (!pveData->waitForPlayer) return;
  if (endsTurn) pveData->waitForPlayer = false;
  FireEvent(input);
  if (pveClient) pveClient->Record(JournalLine(input));
}

void Pve::SendClickItemEventToPve(int itemSerialId, bool isAutoClick) {
  if (isAutoClick) pveData->waitForPlayer = true;
  Accept(ItemClickToPveEvent{.itemSerialId = itemSerialId}, true);
}

void Pve::SendItemCastEventToPve(bool success, int itemSerialId) {
  Accept(ItemCastToPveEvent{success, itemSerialId}, true);
}

void Pve::SendUseSkillEventToPve(bool success, int targetSerialId) {
  Accept(UseSkillFinishClientEvent{success, targetSerialId});
}

void Pve::SendNextRowToPve() { Accept(NextRowToPveEvent()); }

void Pve::SendReviveClientToPveEvent() { Accept(ReviveToPveEvent()); }

void Pve::SendUseItemEventToPve(int itemSerialId) { Accept(ItemUseToPveEvent{.itemSerialId = itemSerialId}); }

void Pve::SendEquipItemEventToPve(int itemSerialId) { Accept(ItemEquipToPveEvent{.itemSerialId = itemSerialId}); }

void Pve::SendUnequipItemEventToPve(int itemSerialId) { Accept(ItemUnequipToPveEvent{.itemSerialId = itemSerialId}); }

void Pve::SendDecomposeItemEventToPve(int itemSerialId, int count) {
  Accept(ItemDecomposeToPveEvent{.itemSerialId = itemSerialId, .count = count});
}

void Pve::SendDecomposeSkillEventToPve(int skillSerialId, int count) {
  Accept(SkillDecomposeToPveEvent{.skillSerialId = skillSerialId, .count = count});
}

void Pve::SendNpcAttChangeToPve(int npcSerialId) { Accept(NpcAttChangeToPveEvent{.npcSerialId = npcSerialId}); }

void Pve::SendInteractivePanelFinishEventToPve(bool success, int index) {
  Accept(InteractivePanelFinishClientEvent{success, index});
}

void Pve::SendSubmitItemFinishEventToPve(bool success, int itemSerialId, int count) {
  Accept(SubmitItemFinishClientEvent{success, itemSerialId, count});
}

// Only journalled, and always with `success` false: the college behaviour does the learning.
void Pve::SendLearnProfessionEventToPve(bool, int professionTableId, int professionAttributeTableId) {
  Accept(LearnProfessionToPveEvent{false, professionTableId, professionAttributeTableId});
}

void Pve::SendOpenCollegeFinishClientEvent(bool success, int professionTableId, bool isUp) {
  Accept(OpenCollegeFinishClientEvent{success, professionTableId, isUp});
}

void Pve::SendComposeItemFinishClientEvent(bool success, const std::map<int, int>& commitItems) {
  Accept(ComposeItemFinishClientEvent{success, commitItems});
}

void Pve::SendSacrificeItemFinishClientEvent(bool success, int sacrificeItemSerialId) {
  Accept(SacrificeItemFinishClientEvent{success, sacrificeItemSerialId});
}

void Pve::SendOpenStoreFinishClientEvent(bool success, int itemSerialId) {
  Accept(OpenStoreFinishClientEvent{success, itemSerialId});
}

void Pve::SendInlayRunewordToItemClientEvent(int runeTableId, int runeSerialId, bool isSuccess, int equipmentId) {
  Accept(InlayRunewordToItemEvent{isSuccess, runeTableId, runeSerialId, equipmentId});
}

void Pve::SendThreeChooseOneToPveEvent(bool success, int lootWeightId) {
  Accept(ThreeChooseOnePveEvent{success, lootWeightId});
}

void Pve::SendOpenSettlementFinishClientEvent(bool success) { Accept(OpenSettlementFinishToPveEvent{success}); }

void Pve::SendBossSkillEffectToPveEvent(int bossSerialId, int skillTableId, int effectTableId) {
  Accept(BossSkillEffectToPveEvent{false, bossSerialId, skillTableId, effectTableId});
}

void Pve::SendRotateEventToPve(int cardSerialId) { Accept(RotateToPveEvent{.serialId = cardSerialId}); }

void Pve::SendQuornvelKillBossClientEvent(int bossSerialId) {
  Accept(QuorvelKillBossToPveEvent{.serialId = bossSerialId});
}

void Pve::SendCloseOpenInlayUIBehavior() { FireEvent(InlayRunewordToItemEvent()); }

void Pve::SubscribeInputs() {
  m_EventManager.Subscribe(this, &Pve::OnItemCastToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnItemClickToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnItemUseToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnEquipItemEvent);
  m_EventManager.Subscribe(this, &Pve::OnUnEquipItemEvent);
  m_EventManager.Subscribe(this, &Pve::OnItemDecomposeToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnSkillDecomposeToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnReviveToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnNpcAttChangeToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnBossSkillEffectToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnRotateToPveEvent);
  m_EventManager.Subscribe(this, &Pve::OnQuorvelKillBossToPveEvent);
}

void Pve::OnItemClickToPveEvent(ItemClickToPveEvent& event) {
  Trigger(GetEntity(event.itemSerialId), &EntityBase::OnItemClickEvent, kNotOnBoard, event.itemSerialId);
}

void Pve::OnNpcAttChangeToPveEvent(NpcAttChangeToPveEvent& event) {
  Trigger(GetEntity(event.npcSerialId), &EntityBase::OnNPCAttChangeEvent, kNotOnBoard, event.npcSerialId);
}

void Pve::OnItemCastToPveEvent(ItemCastToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(GetHero()->GetItemFromScrollBagBySerialId(id), &EntityBase::OnItemCastEvent, "无法在卷轴背包中找到物品 {0}",
          id);
}

void Pve::OnItemUseToPveEvent(ItemUseToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(GetHero()->GetItemFromItemBagBySerialId(id), &EntityBase::OnItemUseEvent, kNotInItemBag, id);
}

void Pve::OnEquipItemEvent(ItemEquipToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(GetHero()->GetItemFromItemBagBySerialId(id), &EntityBase::OnItemEquipEvent, kNotInItemBag, id);
}

void Pve::OnUnEquipItemEvent(ItemUnequipToPveEvent& event) {
  const int id = event.itemSerialId;
  Trigger(GetHero()->GetItemFromEquipmentBagBySerialId(id), &EntityBase::OnItemUnequipEvent,
          "无法在装备背包中找到物品 {0}", id);
}

void Pve::OnItemDecomposeToPveEvent(ItemDecomposeToPveEvent& event) {
  hooks.Call(&IItemDecompose::ItemDecompose, *GetHero(), event.itemSerialId, event.count);
}

void Pve::OnSkillDecomposeToPveEvent(SkillDecomposeToPveEvent& event) {
  hooks.Call(&ISkillDecompose::SkillDecompose, *GetHero(), event.skillSerialId, event.count);
}

void Pve::OnReviveToPveEvent(ReviveToPveEvent&) { OnRevive(); }

// The hero stands again with full HP, which as a heal still gains its cure bonus.
void Pve::OnRevive() {
  const auto hero = GetHero();
  if (!hero) return PveLog::Error("There is no hero to revive.");
  GlobalInterfaceHelper::SetEntityState(*hero, EntityState::Battle, true);
  hooks.Call(&IExperienceTraitAddAttribute::ExperienceTraitAddAttribute, *hero);
  const int hpMax = hero->GetFinalAttribute(AttributeDefine::HPMax);
  hero->SendChange(AttributeDefine::HP, AttributeChangeType::AddByValue, hpMax, AttributeChangeReason::Revive());
}

void Pve::OnBossSkillEffectToPveEvent(BossSkillEffectToPveEvent& event) {
  const auto boss = GetEntity(event.serialId);
  if (!boss) return;
  PveLog::Info("技能释放：{0} 释放了技能 {1}", *boss, event.skillTableId);
  EntityHelper::CastAtRandomTarget(*boss, event.skillTableId, SkillSource::Trait, event.effectBasetableId);
}

void Pve::OnRotateToPveEvent(RotateToPveEvent& event) {
  if (const auto card = GetEntity(event.serialId)) hooks.Call(&IRotateCard::RotateCard, *card);
}

// The boss stays on the board, and only the hooks of the death itself hear of it.
void Pve::OnQuorvelKillBossToPveEvent(QuorvelKillBossToPveEvent& event) {
  const auto boss = GetEntity(event.serialId);
  if (!boss) return;
  hooks.Call(&IOnEntityDie::OnEntityDie, *boss);
  GlobalInterfaceHelper::SetEntityState(*boss, EntityState::Die, true);
}

}  // namespace velmora::pve
