#include "core/framework/ClientCoreTimeHelper.h"
#include "data/TableConst.h"
#include "data/rows/DROnlinecollectionbox.h"
#include "data/rows/DROnlinecollectionboxnum.h"
#include "data/rows/DRPub.h"
#include "data/rows/DRSigntotle.h"
#include "messages/Player.h"
#include "models/daily/DailyMissionModel.h"
#include "models/daily/DailyTourModel.h"
#include "models/daily/DailyWelfareModel.h"
#include "models/daily/OnLineRewardModel.h"
#include "models/player/RedDotModel.h"
#include "models/shop/LuckDrawModel.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Dot = Msg::ERedDotId;
using Names = std::vector<std::string>;
using DailyTest = ModelFixture;

TEST_F(DailyTest, TheMissionsGiftIsDueAtItsGoal) {
  LogIn();
  const int goal = GetIntConst(TableConst::DailyMissionGoal);
  Push(Format("NsDailyMission data {{ taskProgress: {0} }}", goal - 1));
  EXPECT_FALSE(Get<DailyMissionModel>().TryGetGift());
  Push(Format("NsDailyMission data {{ taskProgress: {0} }}", goal));
  EXPECT_TRUE(Get<DailyMissionModel>().TryGetGift());
  EXPECT_EQ(Sent<Msg::NcGetDailyMissionGift>().at(0).Data->TaskProgress, goal);
  EXPECT_EQ(Badge(Dot::DailyMissionNode), 1);

  Trace<DailyMissionModel::EAGetGift, DailyMissionModel::EARefresh, DailyMissionModel::EARefreshRedNode>();
  Push("NsDailyMission data { taskState: 1 } receiveGift: true");
  EXPECT_EQ(m_Events, (Names{"EAGetGift", "EARefresh", "EARefreshRedNode"}));
  EXPECT_EQ(Badge(Dot::DailyMissionNode), 0);
}

// A mission done today shows its progress until the day turns; then it may be done again and shows none. The daily
// tour's timer is not the day's.
TEST_F(DailyTest, ADoneMissionStartsAgainWhenTheDayTurns) {
  LogIn();
  Push("NsDailyMission data { taskState: 1 taskProgress: 30 }");
  const DailyMissionModel& mission = Get<DailyMissionModel>();
  Push("NsDailyTimer timerType: 2");
  EXPECT_EQ(mission.GetProgress(), 30);
  Push("NsDailyTimer timerType: 1");
  EXPECT_EQ(mission.GetProgress(), 0);
}

TEST_F(DailyTest, EnoughSignedDaysLightTheBadgeUntilTheBoxIsOpened) {
  m_Tables.Set<DRSigntotle>("#Id\tDayNum\n1\t2");
  LogIn();
  Push(
      "NsInitSign day: 2 signs { id: 11 day: 1 received: true } signs { id: 12 day: 2 }"
      " signBox { id: 1 } signBox { id: 9 }");
  EXPECT_FALSE(Get<DailyWelfareModel>().IsSignedToday);
  EXPECT_EQ(Badge(Dot::RedActivitySign), 0);
  Push("NsSign id: 12");
  EXPECT_EQ(Badge(Dot::RedActivitySign), 1);
  Push("NsOpenSignBox id: 1");
  EXPECT_EQ(Badge(Dot::RedActivitySign), 0);
}

// A day made up is not today's sign-in; today's is.
TEST_F(DailyTest, OnlyTodaysSignInSignsToday) {
  LogIn();
  Push("NsInitSign day: 2 signs { id: 11 day: 1 } signs { id: 12 day: 2 }");
  const DailyWelfareModel& welfare = Get<DailyWelfareModel>();
  Push("NsSign id: 11");
  EXPECT_FALSE(welfare.IsSignedToday);
  Push("NsSign id: 12");
  EXPECT_TRUE(welfare.IsSignedToday);
  // So it reads at the next login, with an earlier day still to make up.
  Push("NsInitSign day: 2 signs { id: 11 day: 1 } signs { id: 12 day: 2 received: true }");
  EXPECT_TRUE(welfare.IsSignedToday);
}

TEST_F(DailyTest, AChestsWaitIsRoundedUp) {
  m_Tables.Set<DROnlinecollectionbox>("#Id\tPickUpTime\tSequenceNumber\n1\t7\t2\n2\t300\t1");
  m_Tables.Set<DROnlinecollectionboxnum>("#Id\tOnlineCollectionBoxNum\n1\t1.5");
  LogIn();
  Push("NsTreasureChestState");
  EXPECT_EQ(Get<OnLineRewardModel>().PickNeedTime, 11);

  Push(Format("NsTreasureChestState lastRewardTableId: 1 lastRewardTime: {0}",
              ClientCoreTimeHelper::ClientTicks() - 100 * kTicksPerSecond));
  EXPECT_EQ(Get<OnLineRewardModel>().GetTimeLeft(), 350);
  // With half a second more gone, the chest still waits for the rest of that second.
  Push(Format("NsTreasureChestState lastRewardTableId: 1 lastRewardTime: {0}",
              ClientCoreTimeHelper::ClientTicks() - 100 * kTicksPerSecond - kTicksPerSecond / 2));
  EXPECT_EQ(Get<OnLineRewardModel>().GetTimeLeft(), 350);

  // The chest shows the reward the server named, and keeps the last box opened when a state names none.
  Push("NsTreasureChestState rewardTimes: 3 roundNum: 2 rewardTableId: 1041 rewardNum: 25");
  const OnLineRewardModel& chest = Get<OnLineRewardModel>();
  EXPECT_EQ(std::tuple(chest.RewardTimes, chest.RoundNum, chest.LastRewardTableId, chest.RewardId, chest.RewardNum),
            std::tuple(3, 2, 1, 1041, 25));
}

TEST_F(DailyTest, OnlyANewTargetLightsTheToursBadge) {
  LogIn();
  const auto report = [this](int secondLeg) {
    Push(
        Format("NsDailyTourCity citys {{ cityId: 11 }} citys {{ index: 1 cityId: 12 useTime: {0} }} citys {{ index: 2 "
               "cityId: 13 useTime: -1 }}",
               secondLeg));
  };
  report(-1);
  Get<RedDotModel>().SetRedDotNumLocal(Dot::RedActivityDailyTour, 0);
  report(-1);
  EXPECT_EQ(Badge(Dot::RedActivityDailyTour), 0);
  EXPECT_EQ(Get<DailyTourModel>().TourCtiy().at(1)->State, TourCity::kTarget);

  report(60);
  EXPECT_EQ(Badge(Dot::RedActivityDailyTour), 1);
  EXPECT_EQ(Get<DailyTourModel>().CurrentTargetCity->CityId, 13);
  EXPECT_EQ(Get<DailyTourModel>().GetNextNpcCityId(13), 0);
}

// The day's five cities: each leads to the next, and only the fifth is the last.
TEST_F(DailyTest, EachCityOfTheTourLeadsToTheNextAndOnlyTheFifthIsLast) {
  LogIn();
  std::string tour = "NsDailyTourCity";
  for (int index = 0; index < 5; ++index)
    tour += Format(" citys {{ index: {0} cityId: {1} useTime: -1 }}", index, 11 + index);
  Push(tour);
  const DailyTourModel& cities = Get<DailyTourModel>();
  std::vector<bool> last;
  for (const auto& city : cities.TourCtiy()) last.push_back(city->IsLastCity);
  EXPECT_EQ(last, (std::vector{false, false, false, false, true}));
  EXPECT_EQ((std::vector{cities.GetNextNpcCityId(11), cities.GetNextNpcCityId(14), cities.GetNextNpcCityId(15)}),
            (std::vector{12, 15, 0}));
}

// The day's tour keeps when it began and when it was done apart, and a gift only the server granted opens its
// arrival.
TEST_F(DailyTest, TheToursDayAndItsGiftAreReadAsSent) {
  LogIn();
  Push("NsDailyTourCity startTime: 100 completeTime: 250 citys { cityId: 11 useTime: -1 }");
  const DailyTourModel& tour = Get<DailyTourModel>();
  EXPECT_EQ(std::pair(tour.StartTimeCurrentDay, tour.CompleteTimeCurrentDay), (std::pair<int64_t, int64_t>(100, 250)));

  const auto& gifts = Record<DailyTourModel::EAArrivalGift>();
  Push("NsGetDailyTourGiftPerDaySucc succ: 1 cityId: 11");
  EXPECT_TRUE(gifts.empty());
  Push("NsGetDailyTourGiftPerDaySucc succ: 0 cityId: 11");
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0].CityId, 11);
}

class PubTest : public ModelFixture {
 protected:
  PubTest() {
    m_Tables.Set<DRPub>("#Id\tTimecd\tOpencondition\tTimepara\n1\t10\t1\t\n2\t0\t1\t\n3\t10\t5\t60\n4\t10\t5\tsoon");
    LogIn();
  }

  void ReportFreeDrawJustUsed() {
    Push(Format("NsResponseLuckDrawInfos infos {{ luckDrawTableId: 1 lastFreeTimeStamp: {0} }}",
                ClientCoreTimeHelper::ClientTicks()));
  }
};

TEST_F(PubTest, TheBadgeLightsWhenAFreeDrawFallsDue) {
  Push(
      "NsResponseLuckDrawInfos infos { luckDrawTableId: 2 } infos { luckDrawTableId: 3 } infos { luckDrawTableId: 4 } "
      "infos { luckDrawTableId: 5 }");
  EXPECT_EQ(Get<LuckDrawModel>().LuckDrawInfos().size(), 4u);
  EXPECT_EQ(Badge(Dot::LuckDraw), 0) << "None of these has a free draw.";

  ReportFreeDrawJustUsed();
  Advance(9);
  EXPECT_EQ(Badge(Dot::LuckDraw), 0);
  Advance(2);
  EXPECT_EQ(Badge(Dot::LuckDraw), 1);
}

// A draw used half a second before the report came is free nine and a half seconds on: the badge does not light
// while the draw is still paid for.
TEST_F(PubTest, TheBadgeWaitsForTheFractionOfASecondLeft) {
  Push(Format("NsResponseLuckDrawInfos infos {{ luckDrawTableId: 1 lastFreeTimeStamp: {0} }}",
              ClientCoreTimeHelper::ClientTicks() - kTicksPerSecond / 2));
  Advance(9.4f);
  EXPECT_EQ(Badge(Dot::LuckDraw), 0);
  Advance(1);
  EXPECT_EQ(Badge(Dot::LuckDraw), 1);
}

// Pub 3 is for newcomers and closes sixty seconds after the account was made: its free draw is offered up to the
// last second and not at the sixtieth.
TEST_F(PubTest, ANewcomersPubClosesAtExactlyItsTime) {
  for (const auto& [age, badge] : {std::pair(59, 1), {60, 0}}) {
    auto snapshot = Snapshot();
    snapshot.UserInfo.Mutable().CreateTick = Clock::Now().AddSeconds(-age).Ticks();
    LogIn(snapshot);
    Push("NsResponseLuckDrawInfos infos { luckDrawTableId: 3 }");
    EXPECT_EQ(Badge(Dot::LuckDraw), badge) << age;
  }
}

TEST_F(PubTest, ItsTimerEndsWithTheLogin) {
  ReportFreeDrawJustUsed();
  ModelManager::Clear();
  LogIn();
  Advance(11);
  EXPECT_EQ(Badge(Dot::LuckDraw), 0);
}

TEST_F(PubTest, ANewReportReplacesTheWaitsOfTheLast) {
  ReportFreeDrawJustUsed();
  Push("NsResponseLuckDrawInfos infos { luckDrawTableId: 2 }");
  Advance(11);
  EXPECT_EQ(Badge(Dot::LuckDraw), 0) << "The pub that was waiting is no longer reported.";
}

TEST_F(PubTest, OnlyASuccessfulDrawIsAnnounced) {
  Trace<LuckDrawModel::EALuckDrawResult, LuckDrawModel::UserLuckDrawInfosRefresh>();
  Push("NsLuckDraw isSucc: 0");
  Push("NsLuckDraw isSucc: 1 results { reward { id: 5 } } infos { luckDrawTableId: 1 }");
  EXPECT_EQ(m_Events, (Names{"EALuckDrawResult", "UserLuckDrawInfosRefresh"}));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
