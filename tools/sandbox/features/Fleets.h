#pragma once

#include "messages/Hero.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

// Who sails together, in which ship, and who stays to defend the city.
struct Fleets {
  std::vector<Msg::PbStaffTeam> Teams;  // All four, unlocked or not.
  std::vector<int32_t> Ships;
  std::vector<int32_t> Defenders;
  VELMORA_SAVED(Teams, Ships, Defenders)
};

}  // namespace velmora::sandbox
