/*
 * Plays the newcomer's side of the tutorial against a realm: the staged fights, and the captains
 * who join as guide groups are finished. Requests go through the client, and their effects are
 * read from the player's own record as well as from the replies.
 */
#include "messages/Guide.h"
#include "messages/Hero.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class TutorialTest : public SandboxTest {};

bool Owns(const Player& player, int heroId) {
  return std::ranges::any_of(player.Info.Heros, [heroId](const PbHero& hero) { return hero.TableId == heroId; });
}

// Each beast of the tutorial is level 1 and counts for the first chapter's hunt.
TEST_F(TutorialTest, TheStagedFightIsWonAgainstTheBeastOfItsGroupCountsItAndCostsNoSoldiers) {
  TestClient& client = LogInNewcomer();
  const auto garrison = [&client] {
    std::vector<int> counts;
    // The wounded are added to the garrison, so moving a soldier from one to the other changes
    // nothing and only a real loss shows.
    for (const PbUserSoldier& stock : client.Self().Info.Soldiers) counts.push_back(stock.Garrison + stock.Injuer);
    return counts;
  };
  const std::vector<int> before = garrison();
  // Groups 1 and 5 meet the same beast and 7 another, which makes three wins for the counters
  // below.
  for (const auto& [group, beast] : {std::pair{1, 10001}, {5, 10001}, {7, 10002}}) {
    const auto fight = client.Ask<NsGuideFight>(NcGuideFight({.GuideGroupId = group}));
    EXPECT_EQ(fight.GuideGroupId, group);
    // Stops the test here if there is no battle, since the next lines dereference it.
    ASSERT_TRUE(fight.BattleData);
    EXPECT_EQ(fight.BattleData->Result, EFightResule::FrIntruderWin);
    EXPECT_EQ(fight.BattleData->Defender.OrDefault().HeadIconId, beast) << group;
    EXPECT_FALSE(fight.BattleData->IntruderRounds.empty());
    // The report speaks of injured soldiers although the player's own stock stays untouched.
    EXPECT_GT(fight.InjuredNum, 0);
    EXPECT_GT(fight.AddUserExp, 0);
  }
  EXPECT_EQ(garrison(), before);
  const auto& counts = client.Self().Info.StatisticsAttr;
  EXPECT_EQ(counts.at(EnumValue(EStatisticsattr::PA_BeatMonsterNumLv1)), 3);
  EXPECT_EQ(counts.at(EnumValue(EStatisticsattr::PA_BeatMonsterNum)), 3);
}

TEST_F(TutorialTest, TheFirstCaptainsJoinAsTheirRevealComesNextAndOnlyOnce) {
  TestClient& client = LogInNewcomer();
  // Finishing group 1 brings no captain yet; group 2 brings both.
  client.Send(NcGuideFinishRequest({.GuideId = 1}));
  EXPECT_FALSE(Owns(client.Self(), 23));
  client.Send(NcGuideFinishRequest({.GuideId = 2}));
  EXPECT_TRUE(Owns(client.Self(), 23));
  EXPECT_TRUE(Owns(client.Self(), 37));
  const size_t owned = client.Self().Info.Heros.size();
  // A later group must not add them, or anyone else, again.
  client.Send(NcGuideFinishRequest({.GuideId = 6}));
  EXPECT_EQ(client.Self().Info.Heros.size(), owned);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
