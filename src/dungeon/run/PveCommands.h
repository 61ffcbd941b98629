#pragma once

#include "dungeon/run/InputEvents.h"

namespace velmora::pve {

class EventManager;
class Pve;

// What the run does with the player's inputs that no waiting behaviour takes: a click, a cast, a use or a change of
// equipment passes to the entity it names, a decomposition and a rotation to the hooks, and a revive stands the hero
// up again.
class PveCommands {
 public:
  explicit PveCommands(Pve& run) : m_Run(run) {}
  PveCommands(const PveCommands&) = delete;
  PveCommands& operator=(const PveCommands&) = delete;

  void Subscribe(EventManager& events);

 private:
  void OnItemClickToPveEvent(ItemClickToPveEvent& event);
  void OnItemCastToPveEvent(ItemCastToPveEvent& event);
  void OnNpcAttChangeToPveEvent(NpcAttChangeToPveEvent& event);
  void OnItemUseToPveEvent(ItemUseToPveEvent& event);
  void OnEquipItemEvent(ItemEquipToPveEvent& event);
  void OnUnEquipItemEvent(ItemUnequipToPveEvent& event);
  void OnItemDecomposeToPveEvent(ItemDecomposeToPveEvent& event);
  void OnSkillDecomposeToPveEvent(SkillDecomposeToPveEvent& event);
  void OnReviveToPveEvent(ReviveToPveEvent&);
  void OnRevive();
  void OnBossSkillEffectToPveEvent(BossSkillEffectToPveEvent& event);
  void OnRotateToPveEvent(RotateToPveEvent& event);
  void OnQuorvelKillBossToPveEvent(QuorvelKillBossToPveEvent& event);

  Pve& m_Run;
};

}  // namespace velmora::pve
