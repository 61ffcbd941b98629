// The alliance's calls for help with the members' upgrades. A help counts once for each member and call, and earns the
// helper alliance coins up to the cap of the alliance's level.
#include "sandbox/features/LeagueHelp.h"

#include "data/TableConst.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRUnionmainlevel.h"
#include "messages/LeagueServices.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

void Help(Player& player, const NcLeagueHelpMember& request) {
  League& league = OwnLeague(player);
  Calls& calls = CallsOf(player);
  auto& open = calls.ByLeague[league.Info.LeagueId];
  const auto level = FindRow<DRUnionmainlevel>(league.Info.Level);
  const int cap = level ? level->LimitHelp : 0;
  int& bounty = calls.Bounty[player.Id()];
  const int before = bounty;
  for (const PbLeagueHelp& help : request.HelpList) {
    const auto call = std::ranges::find_if(open, [&](const PbLeagueHelp& c) {
      return c.Uid == help.Uid && c.BuildQueue == help.BuildQueue && c.IsBuild == help.IsBuild;
    });
    // A call that is gone, the player's own, one he helped or one that is full is passed over.
    if (call == open.end() || call->Uid == player.Id() || Contains(call->Helped, player.Id()) ||
        call->HelpCount >= call->HelpMaxNum)
      continue;
    ++call->HelpCount;
    call->Helped.push_back(player.Id());
    bounty = std::min(cap, bounty + GetIntConst(TableConst::UnionHelpCoins));
  }
  if (bounty != before) {
    AddMoney(player, EMoneyType::MtLeagueCoin, bounty - before);
    player.Push(NsChangeBounty({.Bounty = bounty}));
  }
  PushToMembers(player, league, ListOf(player));
}

}  // namespace VELMORA_UNITY_ID

Calls& CallsOf(Player& player) { return player.GetRealm().State<Calls>(); }

NsLeagueHelpList ListOf(Player& player) {
  return NsLeagueHelpList({.HelpList = ValueOr(CallsOf(player).ByLeague, player.Info.LeagueId)});
}

void RegisterLeagueHelp(Realm& realm) {
  realm.On([](Player& player, const NcLeagueHelpList&) { return ListOf(player); });
  realm.On(Help);
  realm.Listen([](Player& player, const Entered&) {
    if (const int bounty = ValueOr(CallsOf(player).Bounty, player.Id()))
      player.Push(NsChangeBounty({.Bounty = bounty}));
  });
}

}  // namespace velmora::sandbox
