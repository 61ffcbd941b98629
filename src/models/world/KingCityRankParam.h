#pragma once

#include <cstdint>
#include <string>

#include "base/ForeignText.h"

namespace velmora {

// For the form KingCityRank: the player on whom the king may confer a rank, if any.
struct KingCityRankParam {
  // 0: the form lists the ranks with no one to confer on, as the king city's information form opens it.
  int64_t UserId = 0;
  ForeignText UserName;

  bool HasUser() const { return UserId != 0; }
};

}  // namespace velmora
