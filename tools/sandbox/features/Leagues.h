#pragma once

#include <map>

#include "data/LeagueRights.h"
#include "messages/League.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

struct League {
  Msg::NsLeagueInfo Info;
  // Each member's ELeagueClass, by player id.
  std::map<int64_t, int> Classes;
  VELMORA_SAVED(Info, Classes)
};

// The realm's alliances. A player's own is named by Info.LeagueId.
struct Leagues {
  std::map<int64_t, League> ById;
  VELMORA_SAVED(ById)
};

class Player;

// A new alliance with the player, who is in none, at its head. `info` holds what the founder chose.
League& FoundLeague(Player& president, Msg::NsLeagueInfo info);
// Makes a player who is in no alliance a member of this one, and tells the player.
void Admit(Player& player, League& league, ELeagueClass rank);

}  // namespace velmora::sandbox
