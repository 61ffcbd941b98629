// Rankings, on one page. Players are ranked by level and alliances by size, whichever ranking is asked for.
#include "messages/Ranking.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
namespace {

NsRankingListInfoPersonal RankPlayers(Player& player, int type) {
  NsRankingListInfoPersonal page({.RankingListType = type, .PageCount = 1, .CurrentPage = 1});
  for (const Player* each : player.GetRealm().Players()) {
    const PbUserInfo& info = each->Info;
    page.RankingList.push_back(PbRankingListInfoPersonal({.UserId = info.UserId,
                                                          .UserName = info.UserName,
                                                          .UserIcon = info.UserIcon,
                                                          .Weight = info.Level,
                                                          .LeagueId = info.LeagueId}));
    if (each == &player) page.RankingListSelf = page.RankingList.back();
  }
  return page;
}

NsRankingListInfoLeague RankLeagues(Player& player, int type) {
  NsRankingListInfoLeague page({.RankingListType = type, .RankingListSelf = PbRankingListInfoLeague()});
  for (const auto& [id, league] : player.GetRealm().State<Leagues>().ById) {
    const NsLeagueInfo& info = league.Info;
    page.RankingList.push_back(PbRankingListInfoLeague({.LeagueId = id,
                                                        .LeagueShortName = info.ShortName,
                                                        .LeagueIcon = info.Icon,
                                                        .CurMemberCount = info.MemberCount,
                                                        .Weight = info.MemberCount}));
    if (id == player.Info.LeagueId) page.RankingListSelf = page.RankingList.back();
  }
  page.CurrentPage = page.PageCount = page.RankingList.empty() ? 0 : 1;
  return page;
}

}  // namespace

void RegisterRankings(Realm& realm) {
  realm.On([](Player& player, const NcRankingListInfo& request) {
    if (eRankingListType{request.RankingListType} == eRankingListType::League) {
      player.Push(RankLeagues(player, request.RankingListType));
    } else {
      player.Push(RankPlayers(player, request.RankingListType));
    }
  });
}

}  // namespace velmora::sandbox
