#pragma once

namespace velmora {

// How far the tutorial's run has come. The marks hold or free the board's taps, the run button and the hints; the
// battle screen keeps one set for the opening it shows.
struct PveNoviceMarks {
  // The death warning is up, and the rescue with it: taps and scrolls wait.
  bool m_IsNoviceWarning = false;
  bool m_IsNoviceBossAppear = false;
  // The first monster fell, and the player has not yet moved on.
  bool m_IsNovicePveKillMonster = false;
  bool m_IsNovicePveGo = false;
  bool m_IsNovicePveKillBoss = false;
  // The first piece of gear, the first scroll and the college have had their hint.
  bool m_IsNoviceEquipment = false;
  bool m_IsNoviceScroll = false;
  bool m_IsNoviceCollege = false;
  // The chests of the boss's loot taken so far; the settlement follows the last.
  int m_ChestCancelCount = 0;
};

}  // namespace velmora
