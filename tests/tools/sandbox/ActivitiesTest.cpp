#include "data/TableConst.h"
#include "data/rows/DRRechargetable.h"
#include "data/rows/DRSign.h"
#include "messages/Activity.h"
#include "messages/Daily.h"
#include "messages/Recharge.h"
#include "messages/Soldier.h"
#include "sandbox/Events.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Activities.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class ActivitiesTest : public SandboxTest {};

// The sample world's strongest activity: table row 7, kind 7.
constexpr int kStrongest = 7007;
// The first goal of each timed activity's list, in every such table: its id is the bit of its claim.
constexpr int kFirstGoal = 11;

TEST_F(ActivitiesTest, AGoalIsGrantedOnceItsMarkIsReachedAndThenNoMore) {
  TestClient& client = LogInVeteran();
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = kFirstGoal})).ErrCode, -1);

  TheRealm().RunCommand("activity", {"Strongest", "0", "2000"});
  const auto progress = client.Take<NsSyncActivity>();
  ASSERT_EQ(progress.Data.size(), 1u);
  EXPECT_EQ(progress.Data[0].Data, std::vector{2000});

  client.Send(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = kFirstGoal}));
  const auto claimed = client.Take<NsSyncActivity>();
  ASSERT_EQ(claimed.BitSet.size(), 1u);
  EXPECT_EQ(claimed.BitSet[0].Data, std::vector{1 << kFirstGoal});
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = kStrongest, .Id = kFirstGoal})).ErrCode, -1);
  // A claim names its activity's kind.
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityStrongest({.ActivityId = 1001, .Id = kFirstGoal})).ErrCode, -1);
}

// The strongest activity counts the might that a captain gains while it runs: not the soldiers that he is made with,
// but each that he trains, by its power, as its training ends. A swordsman is worth one.
TEST_F(ActivitiesTest, TheStrongestCountsTheMightThatTrainingAdds) {
  TestClient& client = LogInVeteran();
  EXPECT_EQ(ProgressOf(client.Self()).Data.at(kStrongest), std::vector{0});
  for (const auto& [trained, counted] : {std::pair{300, 300}, std::pair{1700, 2000}}) {
    const auto begun = client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = trained, .TableId = 101}));
    TheRealm().Advance(begun.EndTime - TheRealm().Now() + kTicksPerSecond);
    client.Take<NsTrainingComplete>();
    const auto progress = client.Take<NsSyncActivity>();
    ASSERT_EQ(progress.Data.size(), 1u);
    EXPECT_EQ(progress.Data[0].ActivityId, kStrongest);
    EXPECT_EQ(progress.Data[0].Data, std::vector{counted});
  }
}

TEST_F(ActivitiesTest, TheVeteranHasSignedTodayUntilANewDayBegins) {
  TestClient& client = LogInVeteran();
  const auto today = [&] {
    const auto calendar = client.Ask<NsInitSign>(NcInitSign());
    return *FindIf(calendar.Signs, [&](const PbSign& sign) { return sign.Day == calendar.Day; });
  };
  EXPECT_TRUE(today().Received);
  TheRealm().RunCommand("new-day", {});
  const PbSign next = today();
  EXPECT_FALSE(next.Received);
  EXPECT_EQ(client.Ask<NsSign>(NcSign({.Id = next.Id})).Id, next.Id);
  EXPECT_TRUE(today().Received);
}

// A client whose calendar is a day behind, signing what it takes for today, is refused rather than charged: a day
// that has passed is made up only when asked for as such, at its price. The turn of the day brings the new calendar.
TEST_F(ActivitiesTest, APassedDayCostsOnlyWhenMadeUpAndTheTurnOfTheDayIsTold) {
  TestClient& client = LogInVeteran();
  TheRealm().RunCommand("new-day", {});
  TheRealm().RunCommand("day-ends-in", {"60"});
  const auto before = client.Ask<NsInitSign>(NcInitSign());
  const PbSign missed = *FindIf(before.Signs, [&](const PbSign& sign) { return sign.Day == before.Day; });
  ASSERT_FALSE(missed.Received);

  TheRealm().Advance(61 * kTicksPerSecond);
  EXPECT_EQ(client.Take<NsInitSign>().Day, before.Day + 1);
  const int64_t diamonds = MoneyOf(client.Self(), EMoneyType::MtDiamond);
  EXPECT_EQ(client.Ask<NsError>(NcSign({.Id = missed.Id})).ErrCode, -1);
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), diamonds);
  EXPECT_EQ(client.Ask<NsSign>(NcSignSupplement({.Id = missed.Id})).Id, missed.Id);
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), diamonds - Row<DRSign>(missed.Id).SignPrice);
}

// The sample world's recharge events, and the money chests.
constexpr int kHoard = 23006;
constexpr int kBounty = 24009;
constexpr int kTide = 25010;
// The rising tide's steps are numbered from 11.
constexpr int kFirstStep = 11;
constexpr int kMoneyChests = 21102;

TEST_F(ActivitiesTest, APurchaseCountsItsDiamondsInEveryEventAndTakesOneOfItsChestsPurchases) {
  TestClient& client = LogInVeteran();
  // The cabin boy's kit: a chest of 100 diamonds that may be bought once.
  const DRRechargetable& kit = Row<DRRechargetable>(9);
  TheRealm().Raise(client.Self(), Recharged{kit});
  for (const auto& [activity, slot] : std::vector<std::pair<int, int>>{{kHoard, 0}, {kBounty, 0}, {kTide, 1}}) {
    const auto counted = client.Take<NsSyncActivity>();
    ASSERT_EQ(counted.Data.size(), 1u);
    EXPECT_EQ(counted.Data[0].ActivityId, activity);
    EXPECT_EQ(counted.Data[0].DataBitSet, std::vector{1 << slot});
    EXPECT_EQ(counted.Data[0].Data, std::vector{100});
  }
  EXPECT_EQ(client.Take<NsSyncActivity>().BitSet.at(0).ActivityId, kMoneyChests);
  EXPECT_EQ(client.Take<NsGetRechargeGift>().DiamondCount, 100);

  // Bought again, it still counts, and grants no chest.
  TheRealm().Raise(client.Self(), Recharged{kit});
  for (int event = 0; event < 3; ++event) client.Take<NsSyncActivity>();
  EXPECT_THROW(client.Take<NsGetRechargeGift>(), ClientCoreException);
}

TEST_F(ActivitiesTest, AStepIsClaimedOnceClimbedAndOpensTheNext) {
  TestClient& client = LogInVeteran();
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityRechargeBoost({.ActivityId = kTide, .Id = kFirstStep})).ErrCode, -1);
  TheRealm().RunCommand("activity", {"RechargeBoost", "1", "150"});
  client.Take<NsSyncActivity>();
  client.Send(NcGetActivityRechargeBoost({.ActivityId = kTide, .Id = kFirstStep}));
  EXPECT_EQ(client.Take<NsSyncActivity>().BitSet.at(0).Data, std::vector{1 << kFirstStep});
  // The next step, with what was bought beyond this one.
  EXPECT_EQ(client.Take<NsSyncActivity>().Data.at(0).Data, (std::vector{kFirstStep + 1, 50}));
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityRechargeBoost({.ActivityId = kTide, .Id = kFirstStep})).ErrCode, -1);
  EXPECT_EQ(client.Ask<NsError>(NcGetActivityRechargeBoostSuper({.ActivityId = kTide})).ErrCode, -1);
}

// A tier of the hoard is claimed once the diamonds bought reach its figure, exactly or more, and only once; the next
// waits for its own.
TEST_F(ActivitiesTest, AHoardsTierIsClaimedOnceItsDiamondsAreBought) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  // The second tier of cumulativerecharge.txt: 500 diamonds, for 2 tokens and 4 of item 2042.
  TheRealm().RunCommand("activity", {"CumulativeRecharge", "0", "500"});
  const int tokens = ItemCount(player, 100025);
  const int horns = ItemCount(player, 2042);
  const auto claim = [&](int tier) {
    client.Inbox.clear();
    client.Send(NcGetActivityCumulativeRecharge({.ActivityId = kHoard, .Id = tier}));
  };
  claim(2);
  EXPECT_EQ(ItemCount(player, 100025), tokens + 2);
  EXPECT_EQ(ItemCount(player, 2042), horns + 4);
  claim(2);
  EXPECT_NO_THROW(client.Take<NsError>());
  claim(3);
  EXPECT_NO_THROW(client.Take<NsError>());
  EXPECT_EQ(ItemCount(player, 100025), tokens + 2);
}

// A finished task of the voyage pays its free reward once; the token, once bought, pays the rest of it once more.
TEST_F(ActivitiesTest, AVoyageTaskPaysItsFreeRewardAndTheTokensOnce) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int voyage = IdOf(*FindActivity(EActivityType::Velmora));
  // The first task of nauticaltoken.txt: 20,000 of any kind, for item 2042 free and 1052 and a token with the token.
  const NcGetActivityVelmoraReward claim({.ActivityId = voyage, .TableId = kFirstGoal});
  EXPECT_NO_THROW(client.Ask<NsError>(claim));
  TheRealm().RunCommand("activity", {"Velmora", "0", "20000"});
  const int free = ItemCount(player, 2042);
  const int paid = ItemCount(player, 1052);
  client.Send(claim);
  EXPECT_EQ(ItemCount(player, 2042), free + 1);
  EXPECT_EQ(ItemCount(player, 1052), paid);
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsError>(claim));

  TheRealm().Raise(player, Recharged{Row<DRRechargetable>(GetIntConst(TableConst::VoyageTokenCharge))});
  client.Send(claim);
  EXPECT_EQ(ItemCount(player, 2042), free + 1);
  EXPECT_EQ(ItemCount(player, 1052), paid + 1);
  client.Inbox.clear();
  EXPECT_NO_THROW(client.Ask<NsError>(claim));
  EXPECT_EQ(ItemCount(player, 1052), paid + 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
