// The alliance that a journey has the online player leave.
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
namespace {

// `league-leave`: the online player leaves the alliance, as if by the menu.
void LeaveOwnLeague(Player& player, const Realm::Words&) {
  if (player.Info.LeagueId != 0) player.Push(LeaveLeague(player));
}

}  // namespace

void RegisterLeaguesCommands(Realm& realm) { realm.Command("league-leave", LeaveOwnLeague); }

}  // namespace velmora::sandbox
