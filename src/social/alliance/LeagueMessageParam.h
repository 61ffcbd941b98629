#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The user data of the form LeagueMessage: whose board it shows.
struct LeagueMessageParam {
  int64_t LeagueId = 0;
  std::string ShortName;
  std::string Name;
};

}  // namespace velmora
