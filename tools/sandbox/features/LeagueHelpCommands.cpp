// The calls for help that a journey has an ally make.
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/LeagueHelp.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// `league-help-call`: the first ally of the online player's alliance asks for help with a research.
void Call(Player& player, const Realm::Words&) {
  League* league = FindLeague(player, player.Info.LeagueId);
  const auto& allies = player.GetRealm().State<Allies>().Ids;
  const auto& research = Rows<DRResearchtree>();
  if (!league || allies.empty() || research.empty()) return;
  const auto ally = player.GetRealm().FindPlayer(allies.front());
  if (!ally) return;
  auto& open = CallsOf(player).ByLeague[league->Info.LeagueId];
  open.push_back(PbLeagueHelp({.Uid = ally->Id(),
                               .UserName = ally->Info.UserName,
                               .UserIcon = ally->Info.UserIcon,
                               .HelpMaxNum = kHelpsPerCall,
                               .BuildQueue = research[open.size() % research.size()].Id}));
  PushToMembers(player, *league, ListOf(player));
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeagueHelpCommands(Realm& realm) { realm.Command("league-help-call", Call); }

}  // namespace velmora::sandbox
