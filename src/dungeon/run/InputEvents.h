/*
 * Defines one plain struct for each player input, made of a success flag and whatever ids or
 * counts the choice needs. PVE_INPUT sets kForTheRun, which satisfies the RunEvent concept, so
 * Pve::FireEvent puts the input in the run's own queue instead of passing it to the client. The
 * macro sees only the members it is given, so a new member has to be added to its struct's list as
 * well.
 */
#pragma once

#include <map>

#include "dungeon/save/Archive.h"

// An input is for the run, and is journalled with the listed members and its id.
#define PVE_INPUT(...)                     \
  static constexpr bool kForTheRun = true; \
  PVE_FIELDS(__VA_ARGS__)

// What the player did or chose. `success` is false for a cancelled panel, and for inputs that have no such choice.
namespace velmora::pve {

// Despite the ClientEvent in its name this goes to the run: kForTheRun decides the route, not the
// name. A targetSerialId left at 0 names no entity, as the run hands out ids from 100 up.
struct UseSkillFinishClientEvent {
  bool success = false;
  int targetSerialId = 0;
  PVE_INPUT(success, targetSerialId);
};

struct ItemCastToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

// Has the same members as ItemCastToPveEvent but is a type of its own. BaseEvent::EventId numbers
// types, so each reaches only the handlers subscribed to that very struct.
struct ItemClickToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

struct NpcAttChangeToPveEvent {
  bool success = false;
  int npcSerialId = 0;
  PVE_INPUT(success, npcSerialId);
};

struct ItemEquipToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

struct ItemUnequipToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

struct ItemUseToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

struct ItemDecomposeToPveEvent {
  bool success = false;
  int itemSerialId = 0;
  int count = 0;
  PVE_INPUT(success, itemSerialId, count);
};

struct SkillDecomposeToPveEvent {
  bool success = false;
  int skillSerialId = 0;
  int count = 0;
  PVE_INPUT(success, skillSerialId, count);
};

struct InteractivePanelFinishClientEvent {
  bool success = false;
  int buttonIndex = 0;
  PVE_INPUT(success, buttonIndex);
};

struct SubmitItemFinishClientEvent {
  bool success = false;
  int serialId = 0;
  int count = 0;
  PVE_INPUT(success, serialId, count);
};

struct LearnProfessionToPveEvent {
  bool success = false;
  int professionTableId = 0;
  int professionAttributeTableId = 0;
  PVE_INPUT(success, professionTableId, professionAttributeTableId);
};

struct OpenCollegeFinishClientEvent {
  bool success = false;
  int professionTableId = 0;
  bool isUpLevel = false;
  PVE_INPUT(success, professionTableId, isUpLevel);
};

struct ComposeItemFinishClientEvent {
  bool success = false;
  // From the slot of the compose panel to the serial id of the bag item placed there.
  std::map<int, int> commitItems;
  // The map keeps its slots in ascending order, so the same placements are listed alike whatever
  // order the player made them in.
  PVE_INPUT(success, commitItems);
};

struct SacrificeItemFinishClientEvent {
  bool success = false;
  int sacrificeItemSerialId = 0;
  PVE_INPUT(success, sacrificeItemSerialId);
};

struct OpenStoreFinishClientEvent {
  bool success = false;
  int itemSerialId = 0;
  PVE_INPUT(success, itemSerialId);
};

struct NextRowToPveEvent {
  bool success = false;
  PVE_INPUT(success);
};

struct InlayRunewordToItemEvent {
  bool success = false;
  int tableId = 0;
  int serialId = 0;
  int equipmentId = 0;
  PVE_INPUT(success, tableId, serialId, equipmentId);
};

struct ReviveToPveEvent {
  bool success = false;
  PVE_INPUT(success);
};

// Carries the same three ids as BossSkillEffectClientEvent, which started the show, so the answer
// can be matched to it.
struct BossSkillEffectToPveEvent {
  bool success = false;
  int serialId = 0;
  int skillTableId = 0;
  int effectBasetableId = 0;
  PVE_INPUT(success, serialId, skillTableId, effectBasetableId);
};

struct ThreeChooseOnePveEvent {
  bool success = false;
  int lootWeightId = 0;
  PVE_INPUT(success, lootWeightId);
};

struct RotateToPveEvent {
  bool success = false;
  int serialId = 0;
  PVE_INPUT(success, serialId);
};

struct OpenSettlementFinishToPveEvent {
  bool success = false;
  PVE_INPUT(success);
};

struct QuorvelKillBossToPveEvent {
  bool success = false;
  int serialId = 0;
  PVE_INPUT(success, serialId);
};

// Answers TalkPanelClientEvent and has nothing to choose, so its arrival is the whole message.
struct TalkPanelFinishClientEvent {
  bool success = false;
  PVE_INPUT(success);
};

}  // namespace velmora::pve

#undef PVE_INPUT
