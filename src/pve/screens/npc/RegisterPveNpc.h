#pragma once

namespace velmora {

// The panels that the dungeon's people and things open over the battle.
void RegisterPveNpc();

}  // namespace velmora
