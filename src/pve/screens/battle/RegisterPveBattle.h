#pragma once

namespace velmora {

// The dungeon's battle screen and the panels it opens over itself.
void RegisterPveBattle();
// Brings the battle back when a suspended run resumes. Once the game layer's buses run.
void StartPveBattle();

}  // namespace velmora
