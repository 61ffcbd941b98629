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
  // The main task whose way there this is, or 0: the room may open on what the task asks for.
  int TaskId = 0;
};

// The player has done something, so the wait for the next hint starts over.
struct EAResetLastEffectiveOperation : HotfixGameEventArgs<EAResetLastEffectiveOperation> {};

// Asks for the switch between the harbour and the sea, as its button does.
struct EAOutCity : HotfixGameEventArgs<EAOutCity> {};
// The names are the wrong way round: the first hides the main screen, the second brings it back.
struct EAShowSlgMain : HotfixGameEventArgs<EAShowSlgMain> {};
struct EAHideSlgMain : HotfixGameEventArgs<EAHideSlgMain> {};

// The tutorial stages a state of the research cell: counting down, or idle and free to finish.
struct EAUnrealTechnologyState : HotfixGameEventArgs<EAUnrealTechnologyState> {
  int Seconds = 0;
  bool ShowFree = false;
};

}  // namespace velmora
