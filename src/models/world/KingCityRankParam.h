#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// For the form KingCityRank: the player on whom the king may confer a rank, if any.
struct KingCityRankParam {
  int64_t UserId = 0;
  std::string UserName;
};

}  // namespace velmora
