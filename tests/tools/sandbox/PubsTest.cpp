/*
 * Draws ten at a time in one tavern for the veteran until a round brings a captain, then checks
 * that he came as fragments and that the number of captains held is unchanged.
 */
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "messages/Item.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class PubsTest : public SandboxTest {};

constexpr int kSaltyDog = 1;
constexpr int kTicket = 100025;

// The veteran has every captain of the tavern, so each one drawn comes as his fragments, which the answer names.
TEST_F(PubsTest, ACaptainAlreadyHeldIsDrawnAsHisFragments) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const std::size_t heroes = player.Info.Heros.size();
  int drawn = 0;
  // A round may bring no captain, so up to five are tried, 50 draws in all. Tickets are added
  // before each one to pay for it.
  for (int round = 0; round < 5 && drawn == 0; ++round) {
    AddItem(player, kTicket, 10);
    const auto answer = client.Ask<NsLuckDraw>(NcLuckDrawTenCup({.PubTableId = kSaltyDog}));
    ASSERT_EQ(answer.Results.size(), 10U);
    for (const PbLuckDrawReward& reward : answer.Results) {
      ASSERT_TRUE(reward.Reward);
      EXPECT_NE(LootGoodsType{reward.Reward->Type}, LootGoodsType::Slghero);
      // IsHero marks a drawn captain even when the reward itself is his fragments.
      if (!reward.IsHero) continue;
      ++drawn;
      EXPECT_EQ(LootGoodsType{reward.Reward->Type}, LootGoodsType::SlgheroFragment);
      EXPECT_GT(reward.Reward->Num, 0);
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(player.Info.Heros.size(), heroes);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
