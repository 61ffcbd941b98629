#include "data/rows/DRUnionmainlevel.h"
#include "messages/Ranking.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using RankingsTest = SandboxTest;

int64_t CombatPowerOf(const Player& player) {
  return player.Info.StatisticsAttr.at(EnumValue(EStatisticsattr::PA_TotalCombatPower));
}

// Every captain of the realm is ranked once, by the ranking's own score, with his alliance's short name; the asker's
// own row comes apart too.
TEST_F(RankingsTest, APlayersRankingListsEveryCaptainByItsScore) {
  TestClient& client = LogInVeteran();
  Player& self = client.Self();
  const auto ask = [&](eRankingListType type) {
    return client.Ask<NsRankingListInfoPersonal>(NcRankingListInfo({.RankingListType = EnumValue(type)}));
  };
  const NsRankingListInfoPersonal power = ask(eRankingListType::BattlePower);
  ASSERT_EQ(power.RankingList.size(), TheRealm().Players().size());
  for (const PbRankingListInfoPersonal& row : power.RankingList) {
    Player& each = *TheRealm().FindPlayer(row.UserId);
    EXPECT_EQ(row.Weight, CombatPowerOf(each)) << each.Info.UserName;
    EXPECT_EQ(row.UserName, each.Info.UserName);
  }
  ASSERT_TRUE(power.RankingListSelf);
  EXPECT_EQ(power.RankingListSelf->UserId, self.Info.UserId);
  EXPECT_EQ(power.RankingListSelf->Weight, CombatPowerOf(self));
  EXPECT_EQ(power.RankingListSelf->LeagueShortName, OwnLeague(self).Info.ShortName);

  // Where the ranking names no score of its own, the captains go by their level.
  const NsRankingListInfoPersonal trade = ask(eRankingListType::Trade);
  EXPECT_EQ(trade.RankingListSelf->Weight, self.Info.Level);
}

// Every alliance is ranked with its members and the most its level takes; a captain in none has no row of his own.
TEST_F(RankingsTest, TheAlliancesRankingCountsMembersAgainstTheLevelsLimit) {
  TestClient& client = LogInVeteran();
  Player& self = client.Self();
  const NcRankingListInfo request({.RankingListType = EnumValue(eRankingListType::League)});
  const NsRankingListInfoLeague page = client.Ask<NsRankingListInfoLeague>(request);
  const auto& leagues = TheRealm().State<Leagues>().ById;
  ASSERT_EQ(page.RankingList.size(), leagues.size());
  for (const PbRankingListInfoLeague& row : page.RankingList) {
    const League& league = leagues.at(row.LeagueId);
    EXPECT_EQ(row.CurMemberCount, league.Info.MemberCount) << league.Info.ShortName;
    EXPECT_EQ(row.MaxMemberCount, Row<DRUnionmainlevel>(league.Info.Level).ClassNum.front());
  }
  EXPECT_EQ(page.RankingListSelf->LeagueId, self.Info.LeagueId);
  EXPECT_EQ(page.CurrentPage, 1);

  LeaveLeague(self);
  EXPECT_EQ(client.Ask<NsRankingListInfoLeague>(request).RankingListSelf->LeagueId, 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
