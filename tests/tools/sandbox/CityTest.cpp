/*
 * Checks what a captain's city gives and costs: relief after a lost defence, rebirth after a
 * razing, moves, the daily mission's gift and the hourly output. Realm commands and clock steps
 * bring about the situation, requests through the client act on it, and balances are compared with
 * those noted beforehand. Relief and gift are each asked for a second time to show that they are
 * given once.
 */
#include "data/TableConst.h"
#include "messages/Daily.h"
#include "messages/Defense.h"
#include "messages/Player.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Chart.h"
#include "sandbox/features/sea/Sea.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kReliefOfEachResource = 5000;
constexpr int kReliefItems = 2;
// Wren's city, the ally's, stands here.
constexpr Cell kAllysCity{472, 319};

class CityTest : public SandboxTest {
 protected:
  // A sea cell near home that holds nothing.
  Cell FreeWaterNearHome(const Player& player) {
    const Cell home = HomeOf(player);
    // Walks one diagonal from home, from (2, -2) to (9, -9). Spots and cities are looked up
    // separately, so a cell has to pass both checks.
    for (int distance = 2; distance < 10; ++distance) {
      const Cell cell = home + Cell{distance, -distance};
      if (IsSea(cell) && SpotAt(TheRealm(), cell).What == Spot::Kind::Empty && !CityAt(TheRealm(), cell)) return cell;
    }
    throw std::runtime_error("no free water near home");
  }
};

TEST_F(CityTest, ALostDefencesReliefPaysItsGoodsAndItemsOnce) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int item = GetIntConst(TableConst::DefenseReimburseItem);
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const int items = ItemCount(player, item);

  TheRealm().RunCommand("reimburse", {});
  EXPECT_EQ(client.Take<NsDefenseReimburseChanged>().ReimburseList.size(), 1u);
  client.Ask<NsDefenseReimburseChanged>(NcGetDefenseReimburse());
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + kReliefOfEachResource);
  EXPECT_EQ(ItemCount(player, item), items + kReliefItems);

  // The repeat is answered with the same kind of message, not an error, so the unchanged balance
  // is what shows that nothing was paid twice.
  client.Ask<NsDefenseReimburseChanged>(NcGetDefenseReimburse());
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + kReliefOfEachResource);
  EXPECT_TRUE(client.Ask<NsSyncDefenseReimburse>(NcSyncDefenseReimburse()).ReimburseList.empty());
}

TEST_F(CityTest, ARazedCityComesBackWhereItWasWithItsWallWhole) {
  TestClient& client = LogInVeteran();
  // Rebirth is refused while the city still stands.
  EXPECT_NO_THROW(client.Ask<NsError>(NcCityRebirth()));

  TheRealm().RunCommand("raze", {});
  EXPECT_EQ(client.Ask<NsSyncDurable>(NcSyncDurable()).Durable->DurableValue, 0);
  const NsMoveCity back = client.Ask<NsMoveCity>(NcCityRebirth());
  EXPECT_EQ(CellOf(*back.Position), HomeOf(client.Self()));
  // Copied by value, because the answer that holds it is gone at the end of this statement.
  const PbDurable wall = *client.Ask<NsSyncDurable>(NcSyncDurable()).Durable;
  EXPECT_EQ(wall.DurableValue, wall.DurableMax);
  EXPECT_FALSE(wall.IsNeedRebirth);
}

TEST_F(CityTest, AMoveTakesOneChartOrItsPriceInDiamondsAndOnlyToFreeWater) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int chart = GetIntConst(TableConst::MoveCityItem);
  const int charts = ItemCount(player, chart);
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);

  // Refused because a city stands there. The counts after the next move, one chart fewer and the
  // same diamonds, also show that the refusal cost nothing.
  EXPECT_NO_THROW(client.Ask<NsError>(NcMoveCity({.Destination = PosOf(kAllysCity)})));
  const Cell first = FreeWaterNearHome(player);
  EXPECT_EQ(CellOf(*client.Ask<NsMoveCity>(NcMoveCity({.Destination = PosOf(first)})).Position), first);
  EXPECT_EQ(ItemCount(player, chart), charts - 1);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtDiamond), diamonds);

  // Home has moved, so the search starts from the new one: if the first move went (2, -2) from the
  // old home, this one first tries (4, -4) from it.
  const Cell second = FreeWaterNearHome(player);
  client.Ask<NsMoveCity>(NcMoveCity({.Destination = PosOf(second), .UseMoney = true}));
  EXPECT_EQ(HomeOf(player), second);
  EXPECT_EQ(ItemCount(player, chart), charts - 1);
  EXPECT_LT(MoneyOf(player, EMoneyType::MtDiamond), diamonds);
}

TEST_F(CityTest, TheDailyMissionsGiftWaitsForItsGoalAndIsGivenOnce) {
  TestClient& client = LogInVeteran();
  EXPECT_NO_THROW(client.Ask<NsError>(NcGetDailyMissionGift()));

  TheRealm().RunCommand("mission", {std::to_string(GetIntConst(TableConst::DailyMissionGoal))});
  client.Take<NsDailyMission>();
  EXPECT_TRUE(client.Ask<NsDailyMission>(NcGetDailyMissionGift()).ReceiveGift);
  // The goal is still met here, so it is the earlier taking that makes this request fail.
  EXPECT_NO_THROW(client.Ask<NsError>(NcGetDailyMissionGift()));

  TheRealm().RunCommand("midnight", {});
  const NsDailyMission fresh = client.Ask<NsDailyMission>(NcGetDailyMission());
  EXPECT_EQ(fresh.Data->TaskProgress, 0);
  EXPECT_EQ(fresh.Data->TaskState, 0);
}

// The city makes what the city hall says it makes an hour, and hands it over as production every ten minutes, for the
// time the captain was away as well.
TEST_F(CityTest, TheCityHandsOverItsHourlyOutput) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const int64_t perHour =
      GetIntConst(TableConst::BaseIncomeFish) + TechValue(player, TechnologyAttributeType::EtFishProductValue);
  // With no output, the checks below would hold even if nothing were handed over.
  ASSERT_GT(perHour, 0);
  client.Inbox.clear();
  TheRealm().Advance(9 * kTicksPerMinute);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish);
  TheRealm().Advance(kTicksPerMinute);
  // Ten minutes are a sixth of an hour, in whole fish: 605 an hour gives 100.
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + perHour / 6);
  EXPECT_TRUE(client.Take<NsSyncUserInfo>().IsProduce);

  TheRealm().Advance(5 * kTicksPerHour);
  // Thirty more handovers must add up to five full hours: at 605 an hour that is 3025, while
  // thirty rounded parts of 100 would fall 25 short.
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + perHour / 6 + 5 * perHour);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
