#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/LootResult.h"
#include "engine/text/Markup.h"

namespace velmora {

// The user data of the form RewardShow. The forms ItemGet and RandomBox take the bare list.
struct RewardShowParameters {
  std::vector<LootResult> LootList;
};

// The user data of the form ShowRewards: the goods of one drop under a title.
struct ShowRewardsParam {
  ShowRewardsParam(ShownText title, int rewardType, int rewardId)
      : Title(std::move(title)), RewardType(rewardType), RewardId(rewardId) {}

  ShownText Title;
  // A LootGoodsType.
  int RewardType = 0;
  int RewardId = 0;
};

}  // namespace velmora
