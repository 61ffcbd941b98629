// The player's inputs, accepted and journalled.
#include "dungeon/run/PveInputs.h"

#include "base/Crc32.h"
#include "dungeon/Rules.h"
#include "dungeon/save/JsonWriter.h"

namespace velmora::pve {
namespace {

// The journal text of one input is a single-line JSON object under the full type name, with the
// event's own fields first and its Id last.
template <class E>
std::string JournalLine(E& input) {
  // Each event type has its own instantiation, so the name is worked out once per type and then
  // reused.
  static const std::string kName = ShortTypeName(typeid(E));
  JsonWriter writer(JsonWriter::Layout::OneLine);
  writer.Object(FullTypeName(kName), [&] {
    // The Id depends on the short type name alone, so renaming an event struct changes the Id in
    // the lines written for it.
    int id = static_cast<int>(Crc32(kName));
    input.Fields(writer);
    writer.Field("Id", id);
  });
  return writer.TakeText();
}
}  // namespace

// The gate that every input but SendCloseOpenInlayUIBehavior passes. A refused input is dropped,
// with no queue and no message.
template <class E>
void PveInputs::Accept(E input, bool endsTurn) {
  if (!m_Run.pveData->waitForPlayer) return;
  // Cleared before the event goes out, so a handler already finds the turn used up, and a second
  // input is refused until the flag is set again. With the flag down, PveRounds::UpdateRound lets
  // the entities act.
  if (endsTurn) m_Run.pveData->waitForPlayer = false;
  m_Run.FireEvent(input);
  // Without a client the input still takes effect; it is only left out of the journal.
  if (m_Run.pveClient) m_Run.pveClient->Record(JournalLine(input));
}

void PveInputs::SendClickItemEventToPve(int itemSerialId, bool isAutoClick) {
  // Opens the gate for an automatic click even while the entities are acting. Accept closes it
  // again at once, because a click ends the turn.
  if (isAutoClick) m_Run.pveData->waitForPlayer = true;
  Accept(ItemClickToPveEvent{.itemSerialId = itemSerialId}, true);
}

// A failed cast costs the turn as well, since the turn ends whatever `success` says.
void PveInputs::SendItemCastEventToPve(bool success, int itemSerialId) {
  Accept(ItemCastToPveEvent{success, itemSerialId}, true);
}

void PveInputs::SendUseSkillEventToPve(bool success, int targetSerialId) {
  Accept(UseSkillFinishClientEvent{success, targetSerialId});
}

// Does not end the turn by itself: PveRounds::StartRow clears waitForPlayer once the move to a
// later row is really made.
void PveInputs::SendNextRowToPve() { Accept(NextRowToPveEvent()); }

void PveInputs::SendReviveClientToPveEvent() { Accept(ReviveToPveEvent()); }

void PveInputs::SendUseItemEventToPve(int itemSerialId) { Accept(ItemUseToPveEvent{.itemSerialId = itemSerialId}); }

void PveInputs::SendEquipItemEventToPve(int itemSerialId) { Accept(ItemEquipToPveEvent{.itemSerialId = itemSerialId}); }

void PveInputs::SendUnequipItemEventToPve(int itemSerialId) {
  Accept(ItemUnequipToPveEvent{.itemSerialId = itemSerialId});
}

void PveInputs::SendDecomposeItemEventToPve(int itemSerialId, int count) {
  Accept(ItemDecomposeToPveEvent{.itemSerialId = itemSerialId, .count = count});
}

void PveInputs::SendDecomposeSkillEventToPve(int skillSerialId, int count) {
  Accept(SkillDecomposeToPveEvent{.skillSerialId = skillSerialId, .count = count});
}

void PveInputs::SendNpcAttChangeToPve(int npcSerialId) { Accept(NpcAttChangeToPveEvent{.npcSerialId = npcSerialId}); }

void PveInputs::SendInteractivePanelFinishEventToPve(bool success, int index) {
  Accept(InteractivePanelFinishClientEvent{success, index});
}

void PveInputs::SendSubmitItemFinishEventToPve(bool success, int itemSerialId, int count) {
  Accept(SubmitItemFinishClientEvent{success, itemSerialId, count});
}

// Only journalled, and always with `success` false: the college behaviour does the learning.
void PveInputs::SendLearnProfessionEventToPve(bool, int professionTableId, int professionAttributeTableId) {
  Accept(LearnProfessionToPveEvent{false, professionTableId, professionAttributeTableId});
}

void PveInputs::SendOpenCollegeFinishClientEvent(bool success, int professionTableId, bool isUp) {
  Accept(OpenCollegeFinishClientEvent{success, professionTableId, isUp});
}

void PveInputs::SendComposeItemFinishClientEvent(bool success, const std::map<int, int>& commitItems) {
  Accept(ComposeItemFinishClientEvent{success, commitItems});
}

void PveInputs::SendSacrificeItemFinishClientEvent(bool success, int sacrificeItemSerialId) {
  Accept(SacrificeItemFinishClientEvent{success, sacrificeItemSerialId});
}

void PveInputs::SendOpenStoreFinishClientEvent(bool success, int itemSerialId) {
  Accept(OpenStoreFinishClientEvent{success, itemSerialId});
}

// The event takes the success flag first, while this method takes it third. The list is
// positional, so its order must follow the event's members.
void PveInputs::SendInlayRunewordToItemClientEvent(int runeTableId, int runeSerialId, bool isSuccess, int equipmentId) {
  Accept(InlayRunewordToItemEvent{isSuccess, runeTableId, runeSerialId, equipmentId});
}

void PveInputs::SendThreeChooseOneToPveEvent(bool success, int lootWeightId) {
  Accept(ThreeChooseOnePveEvent{success, lootWeightId});
}

void PveInputs::SendOpenSettlementFinishClientEvent(bool success) { Accept(OpenSettlementFinishToPveEvent{success}); }

void PveInputs::SendBossSkillEffectToPveEvent(int bossSerialId, int skillTableId, int effectTableId) {
  Accept(BossSkillEffectToPveEvent{false, bossSerialId, skillTableId, effectTableId});
}

void PveInputs::SendRotateEventToPve(int cardSerialId) { Accept(RotateToPveEvent{.serialId = cardSerialId}); }

void PveInputs::SendQuornvelKillBossClientEvent(int bossSerialId) {
  Accept(QuorvelKillBossToPveEvent{.serialId = bossSerialId});
}

void PveInputs::SendCloseOpenInlayUIBehavior() { m_Run.FireEvent(InlayRunewordToItemEvent()); }

}  // namespace velmora::pve
