#pragma once

#include <map>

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

}  // namespace velmora::sandbox
