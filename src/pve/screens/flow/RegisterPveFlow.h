#pragma once

namespace velmora {

// The dungeon's way in and out: selection, heroes, the bag, the NPC panels, settlement and revival.
void RegisterPveFlow();

}  // namespace velmora
