#pragma once

#include <set>

#include "base/DateTime.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

struct Calendar {
  int Month = 0;
  std::set<int> Signed;
  std::set<int> OpenedBoxes;
  // How far the calendar runs ahead of the clock, so that a journey can begin a new day, or come close to one.
  int DaysAhead = 0;
  int64_t SecondsAhead = 0;
  VELMORA_SAVED(Month, Signed, OpenedBoxes, DaysAhead, SecondsAhead)
};

int64_t TicksAhead(Player& player);
// The calendar's day, which may run ahead of the clock.
DateTime Today(Player& player);
// On the clock, when the calendar's day ends.
int64_t NextDayTurn(Player& player);

}  // namespace velmora::sandbox
