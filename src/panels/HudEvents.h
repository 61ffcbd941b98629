// What shared panels ask of the main screen and of the harbour.
#pragma once

#include "game/HotfixGameEventArgs.h"

namespace velmora {

// Unfolds the menu of a building, given by its row of Citybasics.
struct EAShowBuildingEntry : HotfixGameEventArgs<EAShowBuildingEntry> {
  int BuildingId = 0;
};

// Points a finger at a building.
struct EAGuideTouchBuildingEntry : HotfixGameEventArgs<EAGuideTouchBuildingEntry> {
  int BuildingId = 0;
};

// The player has done something, so the wait for the next hint starts over.
struct EAResetLastEffectiveOperation : HotfixGameEventArgs<EAResetLastEffectiveOperation> {};

}  // namespace velmora
