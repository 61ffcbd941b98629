#pragma once

#include "game/HotfixGameEventArgs.h"

namespace velmora {

// The buildings show their names while the harbour is dragged.
struct EAShowNameTips : HotfixGameEventArgs<EAShowNameTips> {};
struct EAHideNameTips : HotfixGameEventArgs<EAHideNameTips> {};
struct EAHideGuideTouchBuildingEntry : HotfixGameEventArgs<EAHideGuideTouchBuildingEntry> {};

}  // namespace velmora
