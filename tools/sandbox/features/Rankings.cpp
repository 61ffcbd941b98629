// Rankings, on one page. Players are ranked by their power or victories where the ranking names one, else by level;
// alliances by their members' power together.
#include "base/Containers.h"
#include "data/rows/DRUnionmainlevel.h"
#include "messages/Ranking.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
// Answers a ranking request with one page of players or of leagues, chosen by the type asked for.
// Each entry carries its score as Weight, and entries stand in the order in which the realm holds
// them. The asker's own entry is copied into RankingListSelf as well. Nothing is stored: each
// request works the page out afresh from the players' and the leagues' present state.
inline namespace VELMORA_UNITY_ID {

int64_t Statistic(const Player& player, EStatisticsattr attribute) {
  const auto& statistics = player.Info.StatisticsAttr;
  const size_t index = EnumValue(attribute);
  // An attribute past the end of the player's list counts as 0 instead of being read out of
  // bounds.
  return index < statistics.size() ? statistics[index] : 0;
}

int64_t ScoreOf(const Player& player, eRankingListType type) {
  switch (type) {
    case eRankingListType::BattlePower: return Statistic(player, EStatisticsattr::PA_TotalCombatPower);
    case eRankingListType::BattleWon: return Statistic(player, EStatisticsattr::PA_AttackVictoryNum);
    // The type comes from the request as a bare number and is cast unchecked, so an unknown number
    // also ends up here and ranks by level.
    default: return player.Info.Level;
  }
}

NsRankingListInfoPersonal RankPlayers(Player& player, int type) {
  NsRankingListInfoPersonal page({.RankingListType = type, .PageCount = 1, .CurrentPage = 1});
  for (Player* each : player.GetRealm().Players()) {
    const PbUserInfo& info = each->Info;
    // The league may be null, either because the player has none (id 0) or because the lookup
    // finds none; both the id and the short name then fall back together to 0 and blank.
    const League* league = info.LeagueId > 0 ? FindLeague(*each, info.LeagueId) : nullptr;
    page.RankingList.push_back(PbRankingListInfoPersonal({.UserId = info.UserId,
                                                          .UserName = info.UserName,
                                                          .UserIcon = info.UserIcon,
                                                          .Weight = ScoreOf(*each, eRankingListType{type}),
                                                          .LeagueId = league ? info.LeagueId : 0,
                                                          .LeagueShortName = league ? league->Info.ShortName : ""}));
    if (each == &player) page.RankingListSelf = page.RankingList.back();
  }
  return page;
}

// The limit is the first entry of ClassNum in the row for the league's level, or 0 if that row is
// missing or its list is empty.
int MemberLimit(const League& league) {
  const auto level = FindRow<DRUnionmainlevel>(league.Info.Level);
  return level && !level->ClassNum.empty() ? level->ClassNum.front() : 0;
}

NsRankingListInfoLeague RankLeagues(Player& player, int type) {
  // RankingListSelf starts as an empty record, which is what a player whose league is not in the
  // list receives.
  NsRankingListInfoLeague page({.RankingListType = type, .RankingListSelf = PbRankingListInfoLeague()});
  for (const auto& [id, league] : player.GetRealm().State<Leagues>().ById) {
    const NsLeagueInfo& info = league.Info;
    page.RankingList.push_back(PbRankingListInfoLeague({.LeagueId = id,
                                                        .LeagueShortName = info.ShortName,
                                                        .LeagueIcon = info.Icon,
                                                        .CurMemberCount = info.MemberCount,
                                                        .MaxMemberCount = MemberLimit(league),
                                                        .Weight = SimpleInfoOf(player, league).BattlePower}));
    if (id == player.Info.LeagueId) page.RankingListSelf = page.RankingList.back();
  }
  // With no leagues both page numbers are 0; otherwise there is a single page, number 1.
  page.CurrentPage = page.PageCount = page.RankingList.empty() ? 0 : 1;
  return page;
}

}  // namespace VELMORA_UNITY_ID

void RegisterRankings(Realm& realm) {
  // The two rankings answer with different message types, so the handler pushes its answer rather
  // than returning one.
  realm.On([](Player& player, const NcRankingListInfo& request) {
    if (eRankingListType{request.RankingListType} == eRankingListType::League) {
      player.Push(RankLeagues(player, request.RankingListType));
    } else {
      player.Push(RankPlayers(player, request.RankingListType));
    }
  });
}

}  // namespace velmora::sandbox
