#pragma once

#include <map>

#include "messages/Legion.h"
#include "sandbox/Archive.h"

namespace velmora::sandbox {

class Player;
class Realm;

struct Rallies {
  std::map<int64_t, Msg::PbLegion> ById;
  // Of a rally on its way: when its last fleet reaches the target.
  std::map<int64_t, int64_t> ArrivesAt;
  VELMORA_SAVED(ById, ArrivesAt)
};

// The alliance of the rally's commander, or 0.
int64_t LeagueOf(Realm& realm, const Msg::PbLegion& legion);
// What the client's requests do: the player calls a rally, or joins one.
void Assemble(Player& player, const Msg::NcAssembleLegion& request);
void Join(Player& player, const Msg::NcJoinLegion& request);
// The recall rocket, used on the commander's own fleet in a rally: the whole rally turns back, also on its way.
void RecallRally(Player& player, int64_t marchId);

}  // namespace velmora::sandbox
