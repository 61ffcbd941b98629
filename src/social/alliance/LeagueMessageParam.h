#pragma once

#include <cstdint>

#include "base/ForeignText.h"

namespace velmora {

// The user data of the form LeagueMessage: whose board it shows.
struct LeagueMessageParam {
  int64_t LeagueId = 0;
  ForeignText ShortName;
  ForeignText Name;
};

}  // namespace velmora
