#pragma once

namespace velmora {

// What the captain receives: the item windows, the fly-in, the random chest and where an item is found.
void RegisterRewards();
// Shows what came out of a box of chance. Once the game layer's buses run.
void StartRewards();

}  // namespace velmora
