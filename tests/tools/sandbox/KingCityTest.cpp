// The great king's decrees in the sandbox: only the king decrees, a player holds one rank and receives one pack.
#include "data/TableConst.h"
#include "data/rows/DRKingcityeffect.h"
#include "messages/KingCity.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// Supplies a crowned king and two allies of the realm as the subjects of his decrees.
class KingCityTest : public SandboxTest {
 protected:
  // The veteran must be logged in before the command, which makes him the great king. The inbox is
  // emptied afterwards so that tests read only what their own requests bring.
  TestClient& Crowned() {
    TestClient& king = LogInVeteran();
    TheRealm().RunCommand("great-king", {});
    king.Inbox.clear();
    return king;
  }
  // The ids come from the realm's shared state in a fixed order, and at() throws if the realm has
  // fewer allies.
  int64_t Wren() { return TheRealm().State<Allies>().Ids.at(0); }
  int64_t Bellamy() { return TheRealm().State<Allies>().Ids.at(1); }
};

// Gives 0 for a player who is not in the list, so 0 stands for no rank in the checks below.
int RankOf(const NsKingCityRank& ranks, int64_t userId) {
  for (const PbKingCityRankUserInfo& rank : ranks.Info) {
    if (rank.UserId == userId) return rank.RankId;
  }
  return 0;
}

TEST_F(KingCityTest, AConferredRankMovesAndARepealTakesItAway) {
  TestClient& king = Crowned();
  EXPECT_EQ(RankOf(king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 2, .UserId = Wren()})), Wren()), 2);
  // Wren already holds rank 2. Conferring rank 3 replaces it, and the list still has one entry for
  // him.
  const auto moved = king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 3, .UserId = Wren()}));
  EXPECT_EQ(RankOf(moved, Wren()), 3);
  EXPECT_EQ(moved.Info.size(), 2u);  // the king's own and Wren's
  // Rank 2 is free again after the move, so Bellamy can take it.
  const auto taken = king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = 2, .UserId = Bellamy()}));
  EXPECT_EQ(RankOf(taken, Bellamy()), 2);
  // A RankId of -1 repeals whatever rank the player holds.
  EXPECT_EQ(RankOf(king.Ask<NsKingCityRank>(NcKingCityConferRank({.RankId = -1, .UserId = Wren()})), Wren()), 0);
}

TEST_F(KingCityTest, APlayerReceivesOnePackAndOnlyTheKingGivesThem) {
  TestClient& king = Crowned();
  EXPECT_EQ(king.Ask<NsKingCityReward>(NcKingCityGrantReward({.RewardId = 2, .UserId = Wren()})).Info.size(), 1u);
  // A different pack for the same player is refused too: the limit is on the player, not on the
  // pack.
  EXPECT_NO_THROW(king.Ask<NsError>(NcKingCityGrantReward({.RewardId = 3, .UserId = Wren()})));

  // Bellamy has received neither a pack nor a rank in this test, so both refusals turn on who is
  // asking.
  TestClient& other = LogInNewcomer("another device");
  EXPECT_NO_THROW(other.Ask<NsError>(NcKingCityGrantReward({.RewardId = 2, .UserId = Bellamy()})));
  EXPECT_NO_THROW(other.Ask<NsError>(NcKingCityConferRank({.RankId = 2, .UserId = Bellamy()})));
}

// The king's notice reaches everyone; one too long is refused, and the next waits for the notice's cool-down.
TEST_F(KingCityTest, TheKingsNoticeIsPublishedAndThenCoolsDown) {
  TestClient& king = Crowned();
  TestClient& subject = LogInNewcomer("subject");
  const int most = GetIntConst(TableConst::KingCityNoticeWordMAX);
  const int64_t coolDown = int64_t{GetIntConst(TableConst::KingCityNoticeWordCD)} * kTicksPerSecond;
  // One character over the limit. The refusal starts no cool-down, since the notice right after it
  // goes out.
  EXPECT_NO_THROW(king.Ask<NsError>(NcKingCityPublishNotice({.Notice = std::string(most + 1, 'a')})));
  king.Send(NcKingCityPublishNotice({.Notice = "Fair winds to all."}));
  EXPECT_EQ(subject.Take<NsKingCityNotice>().Notice, "Fair winds to all.");

  // The king receives his own notice as well; without this the last Take could find the first one.
  king.Inbox.clear();
  // One second short of the cool-down is still too soon, and the second added below reaches it
  // exactly. The refused attempt between them does not start the wait again.
  TheRealm().Advance(coolDown - kTicksPerSecond);
  EXPECT_NO_THROW(king.Ask<NsError>(NcKingCityPublishNotice({.Notice = "Too soon."})));
  TheRealm().Advance(kTicksPerSecond);
  king.Send(NcKingCityPublishNotice({.Notice = "Now."}));
  EXPECT_EQ(king.Take<NsKingCityNotice>().Notice, "Now.");
}

// A strengthening costs its diamonds, and the next waits until it has run and cooled down.
TEST_F(KingCityTest, AStrengtheningCostsItsDiamondsAndTheNextWaits) {
  TestClient& king = Crowned();
  Player& player = king.Self();
  const DRKingcityeffect& effect = Rows<DRKingcityeffect>().front();
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  // Enough for two, so that the refusal further down cannot be for want of diamonds.
  ASSERT_GE(diamonds, 2 * effect.DiamondsNum);
  EXPECT_EQ(king.Ask<NsKingCityStrengthen>(NcKingCityDoStrengthen({.StrengthenId = effect.Id})).StrengthenId,
            effect.Id);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds - effect.DiamondsNum);

  // The wait is the effect's running time plus the cool-down, both in seconds, added before they
  // are turned into ticks.
  const int64_t busy = (int64_t{effect.EffectTime} + GetIntConst(TableConst::KingCityEffectBuyCD)) * kTicksPerSecond;
  TheRealm().Advance(busy - kTicksPerSecond);
  king.Inbox.clear();
  EXPECT_NO_THROW(king.Ask<NsError>(NcKingCityDoStrengthen({.StrengthenId = effect.Id})));
  // The refused request took no diamonds: only the first price is gone.
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds - effect.DiamondsNum);
  TheRealm().Advance(kTicksPerSecond);
  EXPECT_NO_THROW(king.Ask<NsKingCityStrengthen>(NcKingCityDoStrengthen({.StrengthenId = effect.Id})));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
