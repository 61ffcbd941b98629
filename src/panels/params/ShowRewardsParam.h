#pragma once

#include <string>

namespace velmora {

// The user data of the form ShowRewards: a preview of what a reward may hold, under a heading.
struct ShowRewardsParam {
  ShowRewardsParam(std::string title, int rewardType, int rewardId)
      : Title(std::move(title)), RewardType(rewardType), RewardId(rewardId) {}

  std::string Title;
  // A LootGoodsType.
  int RewardType = 0;
  int RewardId = 0;
};

}  // namespace velmora
