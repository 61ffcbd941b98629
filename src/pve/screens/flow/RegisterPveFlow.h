#pragma once

namespace velmora {

// The dungeon's way in and out: selection, heroes, the bag, the NPC panels, settlement and revival.
void RegisterPveFlow();
// Shows a dungeon to start a run in, and asks whether a suspended run resumes. Once the game layer's buses run.
void StartPveFlow();

}  // namespace velmora
