#pragma once

namespace velmora {

// The dungeon's battle screen and the panels it opens over itself.
void RegisterPveBattle();

}  // namespace velmora
