#pragma once

#include <vector>

#include "data/LootResult.h"

namespace velmora {

// The user data of the form RewardShow. The forms ItemGet and RandomBox take the bare list.
struct RewardShowParameters {
  std::vector<LootResult> LootList;
};

}  // namespace velmora
