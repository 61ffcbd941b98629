#pragma once

#include "base/Ref.h"
#include "dungeon/run/CoreEvents.h"
#include "dungeon/run/InputEvents.h"

namespace velmora::pve {

class Archive;
class EntityBase;
class EventManager;
class Pve;
class PveData;

// The run's rounds, rows and dark rooms: whose turn it is, what each new row brings, and the swap of the run's state
// for a dark room's and back. It touches the run's state, its hooks and its events, and the main state that the run
// sets aside while a dark room is played.
class PveRounds {
 public:
  PveRounds(Pve& run, Ref<PveData>& setAside);
  PveRounds(const PveRounds&) = delete;
  PveRounds& operator=(const PveRounds&) = delete;

  void Subscribe(EventManager& events);

  // Both are requests, which a later step carries out.
  void EnterDarkroom(int darkRoomTableId) { m_DarkroomId = darkRoomTableId; }
  void ExitDarkroom() { m_ExitDarkroom = true; }
  // Ends the player's turn without an action of theirs.
  void IncreaseRound();

  // The step's work once no event and no behaviour is pending: a requested entry into a dark room, else a requested
  // exit, else the round.
  void Step();
  void StartRow(int row);

  // The two requests, saved with the run.
  void Fields(Archive& archive);

 private:
  void UpdateRound();
  void StartRound();
  void EndRound();
  Ref<EntityBase> NextEntityToAct();
  void EndRow();
  void NextRow();
  void SetEntityStateInNewRow();
  void RealEnterDarkroom();
  void RealExitDarkroom();
  void OnNextRowToPveEvent(NextRowToPveEvent&);
  void OnEnterOtherLayerEvent(EnterOtherLayerEvent& event);

  Pve& m_Run;
  Ref<PveData>& m_BakPveData;
  int m_DarkroomId = 0;
  bool m_ExitDarkroom = false;
};

}  // namespace velmora::pve
