/*
 * Checks how soldiers are trained and cured, what that costs and what a cancellation gives back.
 * Each test logs in a veteran, sends requests and reads the player's resources, garrison and
 * wounded straight from the realm. The clock stands still until a test advances it, so timed work
 * is looked at one second before the end named in the reply and again one second after it.
 */
#include "messages/Soldier.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using TroopsTest = SandboxTest;

constexpr int kSwordsman = 101;

TEST_F(TroopsTest, ATrainingHoldsItsTypeUntilItsEndAndThenJoinsTheGarrison) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int garrison = SoldiersOf(player, kSwordsman).Garrison;
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);

  const NsTrainingBegin begun = client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman}));
  EXPECT_GT(begun.EndTime, begun.BeginTime);
  // Only a bound, as the exact price has a test of its own below.
  EXPECT_LE(MoneyOf(player, EMoneyType::MtFish), fish);
  // A second training of the same type is refused while the first one runs.
  EXPECT_NO_THROW(client.Ask<NsError>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman})));

  // Stops one second short of the end, when nobody may have joined yet.
  TheRealm().Advance(begun.EndTime - TheRealm().Now() - kTicksPerSecond);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison);
  // Two seconds from there is one second past the end.
  TheRealm().Advance(2 * kTicksPerSecond);
  EXPECT_EQ(client.Take<NsTrainingComplete>().Num, 10);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison + 10);
  // The finished training has freed its type, so a new one begins.
  EXPECT_NO_THROW(client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 1, .TableId = kSwordsman})));
}

// The veteran's research takes an eighth off a training's resources, rounded up for each: ten swordsmen at 30 fish and
// 10 wood cost 262.5 fish and 87.5 wood, so 263 and 88, as the barracks' bill shows them.
TEST_F(TroopsTest, TheVeteransTrainingCostsAnEighthLessRoundedUp) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const int64_t wood = MoneyOf(player, EMoneyType::MtWood);
  client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman}));
  EXPECT_EQ(fish - MoneyOf(player, EMoneyType::MtFish), 263);
  EXPECT_EQ(wood - MoneyOf(player, EMoneyType::MtWood), 88);
}

TEST_F(TroopsTest, ACancelledTrainingReturnsHalfItsPriceAndNoSoldiers) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int garrison = SoldiersOf(player, kSwordsman).Garrison;
  // The three loops go through the types in the same order, which is what lets one index match the
  // balances before and after the charge.
  std::vector<int64_t> before;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron})
    before.push_back(MoneyOf(player, type));

  client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman}));
  std::vector<int64_t> charged;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron})
    charged.push_back(MoneyOf(player, type));
  // A cancellation names the type of soldier, while the training was ordered by table id.
  client.Ask<NsTrainingCancel>(NcCancelProcudeSoldier({.Type = ESoldierType::StSwordsman}));
  size_t index = 0;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron}) {
    const int64_t price = before[index] - charged[index];
    // Half of an odd price is rounded down: of 263 fish paid, 131 come back, and of 88 wood, 44. A
    // resource that was not charged must stay as it was.
    EXPECT_EQ(MoneyOf(player, type), charged[index] + price / 2) << EnumName(type);
    ++index;
  }
  // The day gives a training that was still running time to show up in the garrison.
  TheRealm().Advance(kTicksPerDay);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison);
}

// A cure takes its patients off the wounded until its end and then sends them to the garrison; it cures no more than
// are wounded, nor one kind twice, and a second waits for the first.
TEST_F(TroopsTest, ACureHealsItsPatientsAtItsEndAndNoMoreThanAreWounded) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  // Sets the swordsmen to 100 in the garrison and 30 wounded, the figures that all the counts
  // below start from.
  TheRealm().RunCommand("soldiers", {std::to_string(kSwordsman), "100", "30"});
  // The inbox is emptied first, so that the message taken next answers this request and not an
  // earlier one. The ids and counts are parallel lists.
  const auto cure = [&](std::vector<int32_t> ids, std::vector<int32_t> counts) {
    client.Inbox.clear();
    client.Send(NcCureSoldier({.TableIDs = std::move(ids), .Counts = std::move(counts)}));
  };
  cure({kSwordsman}, {31});
  EXPECT_NO_THROW(client.Take<NsError>());
  // Ten and ten would fit into the 30 wounded, so it is the repeated kind that is refused.
  cure({kSwordsman, kSwordsman}, {10, 10});
  EXPECT_NO_THROW(client.Take<NsError>());
  // Neither refused request has taken anyone off the wounded.
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Injuer, 30);

  cure({kSwordsman}, {20});
  const NsCureBegin begun = client.Take<NsCureBegin>();
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Injuer, 10);
  // Five would fit into the ten still wounded; the cure already running is what stands in the way.
  cure({kSwordsman}, {5});
  EXPECT_NO_THROW(client.Take<NsError>());
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Injuer, 10);
  TheRealm().Advance(begun.EndTick - TheRealm().Now() - kTicksPerSecond);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, 100);
  TheRealm().Advance(2 * kTicksPerSecond);
  EXPECT_NO_THROW(client.Take<NsCureComplete>());
  // The 20 patients join the 100 who were there, and the other ten stay wounded.
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, 120);
}

// A cancelled cure leaves its patients wounded again.
TEST_F(TroopsTest, ACancelledCureLeavesThePatientsWounded) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  TheRealm().RunCommand("soldiers", {std::to_string(kSwordsman), "100", "30"});
  client.Ask<NsCureBegin>(NcCureSoldier({.TableIDs = {kSwordsman}, .Counts = {20}}));
  client.Send(NcCureCancel());
  // The 20 patients are back at once, without any time passing: 30, then 10 during the cure, then
  // 30 again.
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Injuer, 30);
  // After a day the garrison is still 100, so the cancelled cure has not gone on to finish.
  TheRealm().Advance(kTicksPerDay);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, 100);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
