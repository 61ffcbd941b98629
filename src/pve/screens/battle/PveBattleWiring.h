#pragma once

#include "base/Trackable.h"

namespace velmora {

class PveBattleBoard;
class PveBattleEffects;
class PveBattlePanels;
class PveBattleSave;
class PveBattleSkills;
class PveBattleTaps;
class PveBattleTutorial;
class PveBattleVoyage;

namespace pve {
class EventManager;
}  // namespace pve

// The run's events, each to the part of the battle screen that shows it: the one list of what the screen hears.
class PveBattleWiring {
 public:
  // The parts that hear the run. Each handler calls its part while the part is there.
  struct Parts {
    Handle<PveBattleBoard> board;
    Handle<PveBattlePanels> panels;
    Handle<PveBattleTaps> taps;
    Handle<PveBattleSkills> skills;
    Handle<PveBattleEffects> effects;
    Handle<PveBattleTutorial> tutorial;
    Handle<PveBattleVoyage> voyage;
    Handle<PveBattleSave> save;
  };

  explicit PveBattleWiring(Parts parts);

  // Subscribes each part to the run's events that it shows.
  void WireRun(pve::EventManager& events) const;

 private:
  Parts m_Parts;
};

}  // namespace velmora
