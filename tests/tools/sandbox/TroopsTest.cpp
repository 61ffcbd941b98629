#include "messages/Soldier.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

using TroopsTest = SandboxTest;

constexpr int kSwordsman = 101;

TEST_F(TroopsTest, ATrainingHoldsItsTypeUntilItsEndAndThenJoinsTheGarrison) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int garrison = SoldiersOf(player, kSwordsman).Garrison;
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);

  const NsTrainingBegin begun = client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman}));
  EXPECT_GT(begun.EndTime, begun.BeginTime);
  EXPECT_LE(MoneyOf(player, EMoneyType::MtFish), fish);
  EXPECT_NO_THROW(client.Ask<NsError>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman})));

  TheRealm().Advance(begun.EndTime - TheRealm().Now() - kTicksPerSecond);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison);
  TheRealm().Advance(2 * kTicksPerSecond);
  EXPECT_EQ(client.Take<NsTrainingComplete>().Num, 10);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison + 10);
  EXPECT_NO_THROW(client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 1, .TableId = kSwordsman})));
}

TEST_F(TroopsTest, ACancelledTrainingReturnsHalfItsPriceAndNoSoldiers) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int garrison = SoldiersOf(player, kSwordsman).Garrison;
  std::vector<int64_t> before;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron})
    before.push_back(MoneyOf(player, type));

  client.Ask<NsTrainingBegin>(NcProduceSoldier({.Num = 10, .TableId = kSwordsman}));
  std::vector<int64_t> charged;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron})
    charged.push_back(MoneyOf(player, type));
  client.Ask<NsTrainingCancel>(NcCancelProcudeSoldier({.Type = ESoldierType::StSwordsman}));
  size_t index = 0;
  for (const EMoneyType type : {EMoneyType::MtFish, EMoneyType::MtWood, EMoneyType::MtStone, EMoneyType::MtIron}) {
    const int64_t price = before[index] - charged[index];
    EXPECT_EQ(MoneyOf(player, type), charged[index] + price / 2) << EnumName(type);
    ++index;
  }
  TheRealm().Advance(kTicksPerDay);
  EXPECT_EQ(SoldiersOf(player, kSwordsman).Garrison, garrison);
}

}  // namespace
}  // namespace velmora::sandbox
