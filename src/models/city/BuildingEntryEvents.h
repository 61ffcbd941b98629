#pragma once

#include "game/HotfixGameEventArgs.h"

namespace velmora {

// The city's building entries should redraw their states.
struct EARefreshBuildingEntryState : HotfixGameEventArgs<EARefreshBuildingEntryState> {};

}  // namespace velmora
