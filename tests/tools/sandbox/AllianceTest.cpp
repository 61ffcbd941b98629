#include "data/TableConst.h"
#include "data/rows/DRUnionmainlevel.h"
#include "messages/LeagueServices.h"
#include "sandbox/features/LeagueHelp.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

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
  client.Send(NcLeagueHelpMember({.HelpList = {call}}));
  EXPECT_EQ(NewestCall(client).HelpCount, 1);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtLeagueCoin), before + coins);

  const int cap = Row<DRUnionmainlevel>(OwnLeague(player).Info.Level).LimitHelp;
  CallsOf(player).Bounty[player.Id()] = cap - 1;
  TheRealm().RunCommand("league-help-call", {});
  client.Send(NcLeagueHelpMember({.HelpList = {NewestCall(client)}}));
  EXPECT_EQ(client.Take<NsChangeBounty>().Bounty, cap);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtLeagueCoin), before + coins + 1);
}

}  // namespace
}  // namespace velmora::sandbox
