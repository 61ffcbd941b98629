// The alliance that a journey has the online player leave.
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// `league-leave`: the online player leaves the alliance, as if by the menu.
void LeaveOwnLeague(Player& player, const Realm::Words&) {
  if (player.Info.LeagueId != 0) player.Push(LeaveLeague(player));
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeaguesCommands(Realm& realm) { realm.Command("league-leave", LeaveOwnLeague); }

}  // namespace velmora::sandbox
