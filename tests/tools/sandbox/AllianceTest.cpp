/*
 * Exercises an alliance through one veteran's client: help calls and their coins, gifts and the
 * chest they fill, an application, and a recall of the president. Realm commands set up each
 * situation, then the tests send requests and compare the answers with table rows and the player's
 * own state. Deadlines pass by advancing the realm's clock.
 */
#include "data/TableConst.h"
#include "data/rows/DRUniongift.h"
#include "data/rows/DRUnionmainlevel.h"
#include "data/rows/DRUniontreasurechest.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"
#include "sandbox/features/LeagueHelp.h"
#include "sandbox/features/LeagueMembers.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using AllianceTest = SandboxTest;

// The ally's newest call, as the client sends it back to help.
PbLeagueHelp NewestCall(TestClient& client) { return client.Take<NsLeagueHelpList>().HelpList.back(); }

TEST_F(AllianceTest, AHelpPaysItsCoinsOnceForEachCallAndNeverPastTheLevelsCap) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int coins = GetIntConst(TableConst::UnionHelpCoins);
  const int64_t before = MoneyOf(player, EMoneyType::MtLeagueCoin);

  TheRealm().RunCommand("league-help-call", {});
  const PbLeagueHelp call = NewestCall(client);
  client.Send(NcLeagueHelpMember({.HelpList = {call}}));
  EXPECT_EQ(client.Take<NsChangeBounty>().Bounty, coins);
  EXPECT_EQ(NewestCall(client).HelpCount, 1);
  // Sends the same copy again, taken before the first help. The call still counts one helper, and
  // the coins below have risen once.
  client.Send(NcLeagueHelpMember({.HelpList = {call}}));
  EXPECT_EQ(NewestCall(client).HelpCount, 1);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtLeagueCoin), before + coins);

  const int cap = Row<DRUnionmainlevel>(OwnLeague(player).Info.Level).LimitHelp;
  // Leaves room for one coin under the cap, so the next help is cut short: with a cap of 100 and
  // 10 coins a help, a bounty of 99 pays 1.
  CallsOf(player).Bounty[player.Id()] = cap - 1;
  TheRealm().RunCommand("league-help-call", {});
  client.Send(NcLeagueHelpMember({.HelpList = {NewestCall(client)}}));
  EXPECT_EQ(client.Take<NsChangeBounty>().Bounty, cap);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtLeagueCoin), before + coins + 1);
}

TEST_F(AllianceTest, AGiftIsTakenOnceAndFillsTheChestWhichOpensOnlyWhenFull) {
  TestClient& client = LogInVeteran();
  const NsLeagueGift start = client.Ask<NsLeagueGift>(NcLeagueGift());
  ASSERT_FALSE(start.Gifts.empty());
  EXPECT_NO_THROW(client.Ask<NsError>(NcLeagueGiftBoxOpen()));

  const PbLeagueGift gift = start.Gifts.front();
  const NsLeagueGift taken = client.Ask<NsLeagueGift>(NcLeagueGiftGet({.Id = gift.Id}));
  EXPECT_EQ(taken.Box->Exp, start.Box->Exp + Row<DRUniongift>(gift.CfgId).UGiftEnergy);
  EXPECT_EQ(taken.Gifts.size(), start.Gifts.size() - 1);
  EXPECT_NO_THROW(client.Ask<NsError>(NcLeagueGiftGet({.Id = gift.Id})));

  const int openAt = Row<DRUniontreasurechest>(start.Box->CfgId).OpenEnergy;
  // The steps below need this one gift to have filled the chest, so the test stops here if it has
  // not.
  ASSERT_GE(taken.Box->Exp, openAt);
  const NsLeagueGift opened = client.Ask<NsLeagueGift>(NcLeagueGiftBoxOpen());
  // Opening takes just the threshold and carries the rest over to the next chest: 130 energy with
  // a threshold of 100 leaves 30.
  EXPECT_EQ(opened.Box->Exp, taken.Box->Exp - openAt);
  EXPECT_EQ(opened.Box->CfgId, start.Box->CfgId + 1);
}

TEST_F(AllianceTest, AnApplicationLapsesAfterItsDaysAndARecallHandsTheHelmAfterItsOwn) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  TheRealm().RunCommand("league-applicant", {"Corwin"});
  EXPECT_EQ(client.Take<NsLeagueApplicants>().Applicants.size(), 1u);
  EXPECT_EQ(client.Ask<NsLeagueApplicants>(NcReqApplicant()).Applicants.size(), 1u);
  TheRealm().Advance(kApplicationLasts + kTicksPerSecond);
  EXPECT_TRUE(client.Ask<NsLeagueApplicants>(NcReqApplicant()).Applicants.empty());

  // Looks the president up anew on each call, since the recall changes the ranks; 0 means that
  // nobody holds the rank.
  const auto president = [&] {
    for (const auto& [uid, rank] : OwnLeague(player).Classes)
      if (rank == static_cast<int>(ELeagueClass::LC_President)) return uid;
    return int64_t{0};
  };
  EXPECT_EQ(president(), player.Id());
  TheRealm().RunCommand("league-recall", {});
  // The answer counts in seconds, while the realm's constants count in ticks.
  EXPECT_EQ(client.Take<NsRespondLeagueRecall>().Ticks, kRecallLasts / kTicksPerSecond);
  // Stops a minute short of the deadline, when the helm must not have moved yet; the two minutes
  // added next end a minute past it.
  TheRealm().Advance(kRecallLasts - kTicksPerMinute);
  EXPECT_EQ(president(), player.Id());
  TheRealm().Advance(2 * kTicksPerMinute);
  EXPECT_NE(president(), player.Id());
  EXPECT_EQ(client.Ask<NsRespondLeagueRecall>(NcReqLeagueRecallTicks()).Ticks, 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
