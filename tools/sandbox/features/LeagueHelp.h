#pragma once

#include <map>
#include <vector>

#include "messages/LeagueServices.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;

constexpr int kHelpsPerCall = 5;

struct Calls {
  // By alliance, in the order they were made.
  std::map<int64_t, std::vector<Msg::PbLeagueHelp>> ByLeague;
  // The coins each player has earned by helping.
  std::map<int64_t, int> Bounty;
  VELMORA_SAVED(ByLeague, Bounty)
};

Calls& CallsOf(Player& player);
// The calls of the player's alliance.
Msg::NsLeagueHelpList ListOf(Player& player);

}  // namespace velmora::sandbox
