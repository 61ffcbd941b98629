#pragma once

#include <map>

#include "messages/Hero.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

// Who sails together, in which ship, and who stays to defend the city.
struct Fleets {
  std::vector<Msg::PbStaffTeam> Teams;  // All four, unlocked or not.
  std::vector<int32_t> Ships;
  std::vector<int32_t> Defenders;
  // What the fitted ships add to the account's attributes, by attribute, as it stood when they were last counted.
  std::map<int32_t, int32_t> Granted;
  VELMORA_SAVED(Teams, Ships, Defenders, Granted)
};

// Whether a tavern can hire the hero. One whom a story brings comes with the story, and its tokens with it, even to a
// veteran.
bool IsHired(int heroId);

}  // namespace velmora::sandbox
