#pragma once

#include "game/HotfixGameEventArgs.h"

namespace velmora {

// The player asks the tavern to draw again from the screens that show a draw's results.
struct EALuckDrawContinue : HotfixGameEventArgs<EALuckDrawContinue> {
  // 1 draws once, anything else ten times.
  int Num = 1;
};

}  // namespace velmora
