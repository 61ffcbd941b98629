// What the sandbox keeps of a player's dungeon runs, for the handlers of features/Dungeons.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/Player.h"

namespace velmora::sandbox {

struct DungeonRuns {
  static constexpr int kNoviceDungeonId = 1031004;
  // Revivals past the last row of Dungeonsrevive cost what the last row says.
  static constexpr int kReviveRows = 10;

  // The suspended run, as the last stage report told it: its dungeon (0 for none), its row and the inputs so far.
  int InstanceId = 0;
  int CurrentRow = 0;
  std::vector<std::string> Journal;
  // The captain, the first mate and the second of the last run started.
  std::vector<int> HeroIds;
  // The next login starts the tutorial's run, with these heroes.
  bool GuideAtNextLogin = false;
  // The crew's numbers for the next run; 0 leaves a number to the tables.
  int Blood = 0;
  int Attack = 0;
  int Intelligence = 0;
  // Runs started today, by dungeon, and the day that they count for.
  std::map<int, int> EntriesToday;
  int EntryDay = 0;
  // The dungeon of the run last started, and the revivals bought in it.
  int Playing = 0;
  int ReviveCount = 0;
  // The seed of the runs that follow, for a board laid out the same way every time; 0 takes it from the clock.
  int Seed = 0;
  VELMORA_SAVED(InstanceId, CurrentRow, Journal, HeroIds, GuideAtNextLogin, Blood, Attack, Intelligence, EntriesToday,
                EntryDay, Playing, ReviveCount, Seed)
};

}  // namespace velmora::sandbox
