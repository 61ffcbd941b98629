#include "base/Strings.h"
#include "data/rows/DRResearchgroup.h"
#include "messages/Area.h"
#include "messages/College.h"
#include "messages/Manor.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/sea/Sea.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;
using ResearchTest = SandboxTest;

// The sample world's Strongest Commander event.
constexpr int kStrongest = 7007;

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

// A finished research adds the power that its form shows to the player's research power and total power, which the
// main screen shows and the Strongest Commander event counts: each of the row's attributes at the power of one unit
// (partsattributelibrary.txt), cut to a whole number, and each level of a technology attribute that it reaches
// (researchattributes.txt), over the level before where the level shows a gain. Muster Roll, 101: attribute 78 at 3
// × 20 = 60. 102, 103 and 104 reach the first levels of attributes 6, 7 and 18, 50 each. Of the second group, 201:
// attribute 63 at 2 × 20 = 40; 202 the second level of attribute 2, 100 over the first level's 50. The refit of the
// first group, 105: attributes 1, 65 and 51 at 0.5 × 100, 0.1 × 500 and 0.01 × 5000, 50 each in single precision, as
// the form works them.
TEST_F(ResearchTest, AFinishedResearchAddsThePowerThatItsFormShows) {
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  AddMoney(player, EMoneyType::MtDiamond, 1'000'000);
  const auto statistic = [&](EStatisticsattr which) { return player.Info.StatisticsAttr.at(EnumValue(which)); };
  const int total = statistic(EStatisticsattr::PA_TotalCombatPower);
  const int research = statistic(EStatisticsattr::PA_ScienceCombatPower);
  const int counted = ProgressOf(player).Data.at(kStrongest).at(0);

  client.Inbox.clear();
  client.Send(NcTechnologyUpgrade({.TechnologyId = 101, .Immediately = true}));
  // The client is told both figures.
  std::map<int, int> told;
  for (const Ref<Packet>& message : client.Inbox) {
    if (const auto sync = message.As<NsSyncUserAttr>()) {
      for (const PbUserAttr& attr : sync->StatisticsAttrs) told[attr.Type] = attr.Num;
    }
  }
  EXPECT_EQ(told, (std::map<int, int>{{EnumValue(EStatisticsattr::PA_TotalCombatPower), total + 60},
                                      {EnumValue(EStatisticsattr::PA_ScienceCombatPower), research + 60}}));

  // One in the queue adds its power when its time is up.
  client.Send(NcTechnologyUpgrade({.TechnologyId = 102}));
  EXPECT_EQ(statistic(EStatisticsattr::PA_TotalCombatPower), total + 60);
  TheRealm().Advance(10 * kTicksPerSecond);
  EXPECT_EQ(statistic(EStatisticsattr::PA_TotalCombatPower), total + 110);
  EXPECT_EQ(statistic(EStatisticsattr::PA_ScienceCombatPower), research + 110);
  for (const int id : {103, 104, 105}) client.Send(NcTechnologyUpgrade({.TechnologyId = id, .Immediately = true}));
  const int firstGroup = 60 + 50 + 50 + 50 + 150;
  EXPECT_EQ(statistic(EStatisticsattr::PA_TotalCombatPower), total + firstGroup);

  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.CurResearchGroup = 2;
  college.FinishTechList.clear();
  for (const int id : {201, 202}) client.Send(NcTechnologyUpgrade({.TechnologyId = id, .Immediately = true}));
  EXPECT_EQ(statistic(EStatisticsattr::PA_TotalCombatPower), total + firstGroup + 40 + 50);
  EXPECT_EQ(statistic(EStatisticsattr::PA_ScienceCombatPower), research + firstGroup + 40 + 50);
  EXPECT_EQ(ProgressOf(player).Data.at(kStrongest).at(0), counted + firstGroup + 40 + 50);

  Restart();
  Player& again = LogInNewcomer().Self();
  EXPECT_EQ(again.Info.StatisticsAttr.at(EnumValue(EStatisticsattr::PA_TotalCombatPower)),
            total + firstGroup + 40 + 50);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
