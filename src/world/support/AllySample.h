#pragma once

#include "models/world/MarchLeagueParameters.h"

namespace velmora {

// An ally to send a fleet to, for the samples of the forms that send one: the first member of the player's alliance
// that the client knows, other than the player, or else Wren of the sandbox's alliance at her city.
MarchLeagueParameters AllySample();

}  // namespace velmora
