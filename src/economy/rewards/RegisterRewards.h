#pragma once

namespace velmora {

// What the captain receives: the item windows, the fly-in, the random chest and where an item is found.
void RegisterRewards();

}  // namespace velmora
