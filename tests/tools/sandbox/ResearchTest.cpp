#include "base/Strings.h"
#include "data/rows/DRResearchgroup.h"
#include "messages/Area.h"
#include "messages/College.h"
#include "messages/Manor.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Sea.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;
using ResearchTest = SandboxTest;

TEST_F(ResearchTest, AResearchWaitsForItsForerunnerAndItsTimeInTheQueue) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtFish, 1000);
  client.Inbox.clear();
  EXPECT_EQ(client.Ask<NsError>(NcTechnologyUpgrade({.TechnologyId = 102})).ErrCode, 1164);

  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  const auto queued = client.Ask<NsTechnologyInQueue>(NcTechnologyUpgrade({.TechnologyId = 101}));
  ASSERT_EQ(queued.TechnologyList.size(), 1u);
  EXPECT_EQ(queued.TechnologyList[0].TotalTime, 5);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish - 100);
  EXPECT_EQ(client.Ask<NsError>(NcTechnologyUpgrade({.TechnologyId = 201})).ErrCode, 1164);

  TheRealm().Advance(4 * kTicksPerSecond);
  EXPECT_THROW(client.Take<NsSyncTechnologyState>(), std::exception);
  TheRealm().Advance(kTicksPerSecond);
  EXPECT_THAT(client.Take<NsTechnologyInQueue>().TechnologyList, IsEmpty());
  const auto state = client.Take<NsSyncTechnologyState>();
  EXPECT_THAT(state.CollegeData->NewFinishTechList, ElementsAre(101));
  EXPECT_FALSE(client.Take<NsCollegeTechAttributesChanged>().Attributes.empty());
}

TEST_F(ResearchTest, TheLastRewardOfAGroupOpensTheNext) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 100'000);
  for (const int id : {101, 102, 103, 104, 105})
    client.Send(NcTechnologyUpgrade({.TechnologyId = id, .Immediately = true}));
  EXPECT_EQ(player.Info.CollegeData->CurResearchGroup, 1);

  const int items = ItemCount(player, 2011);
  client.Inbox.clear();
  const auto rewarded = client.Ask<NsSyncTechnologyState>(NcRequestTechnologyReward({.TechnologyId = 105}));
  EXPECT_EQ(ItemCount(player, 2011), items + 2);
  // The reward is seen first; the next group opens a moment later.
  EXPECT_EQ(rewarded.CollegeData->CurResearchGroup, 1);
  TheRealm().Advance(3 * kTicksPerSecond);
  const auto state = client.Take<NsSyncTechnologyState>();
  EXPECT_EQ(state.CollegeData->CurResearchGroup, 2);
  EXPECT_THAT(state.CollegeData->FinishTechList, IsEmpty());
  EXPECT_NO_THROW(client.Ask<NsError>(NcRequestTechnologyReward({.TechnologyId = 105})));
}

// The city's badge on the sea is the research stage: a client that looks at the city's area is told of the new stage
// when the next group opens, and does not keep showing the old one.
TEST_F(ResearchTest, TheNextGroupRaisesTheCitysLevelOnTheSea) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 100'000);
  const NsAoiGridInfo grid = client.Ask<NsAoiGridInfo>(NcOBServerLogin());
  const Cell home = HomeOf(player);
  const int area = home.x / grid.GridLenght * grid.YLenght + home.y / grid.GridLenght;
  client.Ask<NsAoiInfo>(NcOBServerMove({.AreaId = {area}, .AreaVersion = {0}}));
  for (const int id : {101, 102, 103, 104, 105})
    client.Send(NcTechnologyUpgrade({.TechnologyId = id, .Immediately = true}));
  client.Send(NcRequestTechnologyReward({.TechnologyId = 105}));
  client.Inbox.clear();
  TheRealm().Advance(3 * kTicksPerSecond);
  const auto update = client.Take<NsAoiInfo>();
  ASSERT_EQ(update.Citys.size(), 1u);
  EXPECT_EQ(update.Citys[0].AoiId, IdOf(home));
  EXPECT_EQ(update.Citys[0].CityLevel, 2);
}

// The territories a captain may hold rise with a research; the client hears of it in a manor update, without which it
// would refuse the next territory until the game started again.
TEST_F(ResearchTest, AResearchThatRaisesTheTerritoriesSaysSoAtOnce) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 1'000'000);
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.CurResearchGroup = 6;
  for (const std::string& id : Split(Row<DRResearchgroup>(6).ResearchContent, ',')) {
    if (id != "606") college.FinishTechList.push_back(PbCollegeTechState({.TechnologyId = Parse<int>(id)}));
  }
  const int before = player.Info.ManorUpLimit;
  client.Inbox.clear();
  const auto update = client.Ask<NsUpdateManor>(NcTechnologyUpgrade({.TechnologyId = 606, .Immediately = true}));
  EXPECT_GT(update.UpLimit, before);
  EXPECT_EQ(update.UpLimit, player.Info.ManorUpLimit);
}

TEST_F(ResearchTest, ARunningResearchIsFinishedByTimeOrDiamondsOrCancelled) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 1000);
  client.Send(NcTechnologyUpgrade({.TechnologyId = 101}));
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  client.Send(NcTechnologyUpgradeCancel({.TechnologyId = 101}));
  EXPECT_THAT(player.Info.TechnologyQueue, IsEmpty());
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish + 50);

  client.Send(NcTechnologyUpgrade({.TechnologyId = 101}));
  const int64_t diamonds = MoneyOf(player, EMoneyType::MtDiamond);
  client.Send(NcImmediatelyUpgradeTechnology({.TechnologyId = 101}));
  EXPECT_THAT(player.Info.TechnologyQueue, IsEmpty());
  EXPECT_LT(MoneyOf(player, EMoneyType::MtDiamond), diamonds);
  EXPECT_EQ(player.Info.CollegeData->FinishTechList.at(0).TechnologyId, 101);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
