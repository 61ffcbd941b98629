#pragma once

#include <cstdint>

namespace velmora::sandbox {

class Player;

// A gift of that row to the player, lasting its own time, or these seconds if they are more than 0.
void AddGift(Player& player, int cfgId, int64_t seconds);

}  // namespace velmora::sandbox
