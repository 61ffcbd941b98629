/*
 * Follows a newcomer's city hall upgrade from the request to its completion, cancellation or
 * purchase with diamonds, and then the rent of a second building queue. Money is granted first,
 * requests go through the client, and results are read both from its messages and from the
 * player's state. Balances are noted after the grants, so the differences measure the requests
 * alone.
 */
#include "messages/Building.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using BuildingsTest = SandboxTest;

constexpr EBuildingType kHall = EBuildingType::BtCityHall;

// The player must own a building of this type, as the search result is dereferenced directly.
int LevelOf(Player& player, EBuildingType type) {
  return std::ranges::find(player.Buildings.Buildings, type, &PbBuilding::Type)->Level;
}

TEST_F(BuildingsTest, AnUpgradeHoldsItsQueueForItsTime) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtFish, 1000);
  AddMoney(player, EMoneyType::MtWood, 1000);
  client.Inbox.clear();
  // Index 1 is the second queue, which a newcomer has not rented.
  EXPECT_EQ(client.Ask<NsError>(NcBuildingUpgrade({.QueueIndex = 1, .BuildIngType = kHall})).ErrCode, 1061);

  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const auto queues = client.Ask<NsBuindingInQueue>(NcBuildingUpgrade({.BuildIngType = kHall, .Pos = -1}));
  EXPECT_EQ(queues.UpgradQueue.at(0).Building->TotalTime, 53);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish - 560);
  // The hall's upgrade is still under way here, so the college is turned away.
  EXPECT_EQ(client.Ask<NsError>(NcBuildingUpgrade({.BuildIngType = EBuildingType::BtCollege})).ErrCode, 1094);

  TheRealm().Advance(53 * kTicksPerSecond);
  const auto upgraded = client.Take<NsBuildingUpgrade>();
  EXPECT_EQ(upgraded.CurrLevel, 2);
  EXPECT_FALSE(upgraded.Immediate);
  // The queue itself remains after the upgrade, with no building in it.
  EXPECT_FALSE(client.Take<NsBuindingInQueue>().UpgradQueue.at(0).Building);
  EXPECT_EQ(LevelOf(player, kHall), 2);
}

TEST_F(BuildingsTest, AnUpgradeIsFinishedForDiamondsOrCancelledForHalfItsPrice) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtFish, 1000);
  AddMoney(player, EMoneyType::MtWood, 1000);
  AddMoney(player, EMoneyType::MtDiamond, 1000);
  client.Send(NcBuildingUpgrade({.BuildIngType = kHall}));
  // Noted after the price was paid: the hall cost 560 fish, so the cancellation gives back 280.
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  client.Send(NcBuildingUpgradeCancel({.BuildIngType = kHall}));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + 280);
  EXPECT_FALSE(player.Info.BuildingQueue.at(0).Building);

  client.Send(NcBuildingUpgrade({.BuildIngType = kHall}));
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  client.Inbox.clear();
  EXPECT_TRUE(client.Ask<NsBuildingUpgrade>(NcImmediatelyUpgrade({.Pos = -1, .QueueIndex = 0})).Immediate);
  EXPECT_LT(MoneyOf(player, EMoneyType::MtDiamond), diamonds);
  EXPECT_EQ(LevelOf(player, kHall), 2);
}

TEST_F(BuildingsTest, RentingTheSecondQueueAddsToWhatIsLeftOfItsRent) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 1000);
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  client.Inbox.clear();
  // QueueId names the rent being bought, not the queue: id 45 yields the queue with index 1, for
  // two days and 200 diamonds.
  const auto rented = client.Ask<NsBuindingInQueue>(NcBuyBuildingQueueTime({.QueueId = 45}));
  ASSERT_EQ(rented.UpgradQueue.size(), 2u);
  EXPECT_EQ(rented.UpgradQueue[1].QIndex, 1);
  EXPECT_EQ(rented.UpgradQueue[1].RentEndTime, player.Now() + 2 * kTicksPerDay);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds - 200);

  TheRealm().Advance(kTicksPerDay);
  client.Send(NcBuyBuildingQueueTime({.QueueId = 45}));
  // One day of the first two is left and the new two add to it, 1 + 2 = 3 days from now; a rent
  // that started afresh would give 2.
  EXPECT_EQ(player.Info.BuildingQueue.at(1).RentEndTime, player.Now() + 3 * kTicksPerDay);
  EXPECT_EQ(client.Ask<NsError>(NcBuyBuildingQueueTime({.QueueId = 1})).ErrCode, -1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
