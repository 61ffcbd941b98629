// The great king's decrees in the sandbox: only the king decrees, a player holds one rank and receives one pack.
#include "messages/KingCity.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

class KingCityTest : public SandboxTest {
 protected:
  TestClient& Crowned() {
    TestClient& king = LogInVeteran();
    TheRealm().RunCommand("great-king", {});
    king.Inbox.clear();
    return king;
  }
  int64_t Wren() { return TheRealm().State<Allies>().Ids.at(0); }
  int64_t Bellamy() { return TheRealm().State<Allies>().Ids.at(1); }
};

int RankOf(const NsKingCityRank& ranks, int64_t userId) {
  for (const PbKingCityRankUserInfo& rank : ranks.Info) {
    if (rank.UserId == userId) return rank.RankId;
  }
  return 0;
}

TEST_F(KingCityTest, AConferredRankMovesAndARepealTakesItAway) {
  TestClient& king = Crowned();
  EXPECT_EQ(RankOf(king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 2, .UserId = Wren()})), Wren()), 2);
  const auto moved = king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 3, .UserId = Wren()}));
  EXPECT_EQ(RankOf(moved, Wren()), 3);
  EXPECT_EQ(moved.Info.size(), 2u);  // the king's own and Wren's
  const auto taken = king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 2, .UserId = Bellamy()}));
  EXPECT_EQ(RankOf(taken, Bellamy()), 2);
  EXPECT_EQ(RankOf(king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = -1, .UserId = Wren()})), Wren()), 0);
}

TEST_F(KingCityTest, APlayerReceivesOnePackAndOnlyTheKingGivesThem) {
  TestClient& king = Crowned();
  EXPECT_EQ(king.Ask<NsKingCityReward>(NcKingCityGrantReward({.RewardId = 2, .UserId = Wren()})).Info.size(), 1u);
  EXPECT_NO_THROW(king.Ask<NsError>(NcKingCityGrantReward({.RewardId = 3, .UserId = Wren()})));

  TestClient& other = LogInNewcomer("another device");
  EXPECT_NO_THROW(other.Ask<NsError>(NcKingCityGrantReward({.RewardId = 2, .UserId = Bellamy()})));
  EXPECT_NO_THROW(other.Ask<NsError>(NcKingCityConferRank({.RankId = 2, .UserId = Bellamy()})));
}

}  // namespace
}  // namespace velmora::sandbox
