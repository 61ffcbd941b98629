#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "base/Format.h"
#include "data/rows/DRActivityenrolment.h"
#include "data/rows/DRActivitypersonallevel.h"
#include "data/rows/DRChaptertask.h"
#include "data/rows/DRDailycenter.h"
#include "data/rows/DRDailytimer.h"
#include "data/rows/DROnlinecollectionbox.h"
#include "data/support/TestTables.h"
#include "economy/activities/ActivityAdmiralLevelFormController.h"
#include "economy/activities/ActivityQuestionnaireFormController.h"
#include "economy/activities/ActivityRegisterFormController.h"
#include "economy/daily/DailyMissionFormController.h"
#include "economy/daily/OnlineRewardFormController.h"
#include "economy/daily/SignFormController.h"
#include "game/ErrorCodeManager.h"
#include "messages/Player.h"
#include "models/daily/DailyTourModel.h"
#include "models/daily/DailyWelfareModel.h"
#include "models/league/League.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserInfo.h"
#include "models/tasks/TaskModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/params/GuideParameters.h"
#include "panels/reddots/RedDotController.h"
#include "panels/support/ScreenFixture.h"
#include "support/LogCapture.h"
#include "ui/ids/city/Tasks.h"
#include "ui/ids/economy/Activities.h"
#include "ui/ids/economy/Daily.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(OnlineRewardTest, CountsTheBoxesBeforeTheNextMultipliedOne) {
  TestTables tables;
  tables.Set<DROnlinecollectionbox>(
      "#Id\tNum\tPickUpTime\tSequenceNumber\n1\t1\t30\t2\n2\t1\t60\t3\n3\t2\t90\t4\n4\t1\t90\t4");
  EXPECT_EQ(OnlineRewardFormController::GetMultiple(1), std::pair(2, 2));
  EXPECT_EQ(OnlineRewardFormController::GetMultiple(3), std::pair(0, 2));
  // None multiplies from here on: the boxes left, and no multiplier.
  EXPECT_EQ(OnlineRewardFormController::GetMultiple(4), std::pair(1, 0));
}

TEST(SignTest, ADayBeforeTheAccountsFirstCanNeverBeMadeUp) {
  const DateTime now(2026, 6, 20, 9);
  struct Case {
    DateTime Created;
    int Day;
    bool Allowed;
  };
  for (const auto& [created, day, allowed] : std::vector<Case>{{DateTime(2026, 6, 10, 23), 9, false},
                                                               {DateTime(2026, 6, 10, 23), 10, true},
                                                               {DateTime(2026, 5, 28), 1, true},
                                                               {DateTime(2025, 12, 31), 1, true}}) {
    EXPECT_EQ(SignFormController::AllowSign(day, created, now), allowed) << created.ToString() << " day " << day;
  }
}

TEST(SignTest, TheCalendarScrollsByWholeRowsAndBoxesSitByTheirDays) {
  EXPECT_EQ(SignFormController::ScrollOffset(13, 7, 200), 0);
  EXPECT_EQ(SignFormController::ScrollOffset(14, 7, 200), 200);
  EXPECT_EQ(SignFormController::ScrollOffset(21, 7, 200), 400);
  // A grid without columns does not divide by zero.
  EXPECT_EQ(SignFormController::ScrollOffset(21, 0, 200), 0);
  EXPECT_EQ(SignFormController::BoxPlace(600, 15, 30), 0);
  EXPECT_EQ(SignFormController::BoxPlace(600, 30, 30), 300);
}

TEST(QuestionnaireTest, TypedTextCannotShiftTheAnswersThatFollow) {
  using Answer = ActivityQuestionnaireFormController::AnswerItem;
  EXPECT_EQ(Answer::CleanTyped("a|b,c\"d'e\u2018f\u2019g"), "abcdefg");
  EXPECT_EQ(Answer::CleanTyped("Fair winds"), "Fair winds");
}

TEST(DailyMissionTest, TheWaitRunsToTheNextRefresh) {
  TestTables tables;
  tables.Set<DRDailytimer>("#Id\tEventType\tHour\tMinute\tSecond\n1\t2\t1\t0\t0\n2\t1\t5\t0\t0");
  EXPECT_EQ(DailyMissionFormController::SecondsToRefresh(DateTime(2026, 6, 1, 4, 59, 30)), 30);
  EXPECT_EQ(DailyMissionFormController::SecondsToRefresh(DateTime(2026, 6, 1, 5)), 86'400);
  // Without a refresh time the wait is a whole day.
  tables.Set<DRDailytimer>("#Id\tEventType\tHour\tMinute\tSecond\n1\t2\t1\t0\t0");
  EXPECT_EQ(DailyMissionFormController::SecondsToRefresh(DateTime(2026, 6, 1, 17, 3)), 86'400);
}

TEST(ActivityOrderTest, OpenRewardsComeFirstThenThoseAheadThenTheClaimedOnes) {
  TestTables tables;
  tables.Set<DRActivitypersonallevel>("#Id\tAchievePara\n1\t10\n2\t20\n3\t30");
  tables.Set<DRActivityenrolment>("#Id\tAchievePara1\n1\t100\n2\t300\n3\t800");
  using Level = ActivityAdmiralLevelFormController;
  std::vector<Level::LevelData> tiers;
  for (int id = 1; id <= 3; ++id) tiers.push_back({.m_DR = TableMgr::GetDataRow<DRActivitypersonallevel>(id)});
  tiers[0].m_Received = true;
  std::ranges::sort(tiers, [](const auto& x, const auto& y) { return Level::SortLevels(x, y, 25); });
  EXPECT_EQ(tiers[0].m_DR->Id, 2);
  EXPECT_EQ(tiers[1].m_DR->Id, 3);
  EXPECT_EQ(tiers[2].m_DR->Id, 1);

  using Register = ActivityRegisterFormController;
  std::vector<Register::RegisterData> goals;
  for (int id = 3; id >= 1; --id) goals.push_back({.cfg = TableMgr::GetDataRow<DRActivityenrolment>(id)});
  goals[2].Received = true;
  std::ranges::sort(goals, [](const auto& x, const auto& y) { return Register::SortRegisters(x, y, 500); });
  EXPECT_EQ(goals[0].cfg->Id, 2);
  EXPECT_EQ(goals[1].cfg->Id, 3);
  EXPECT_EQ(goals[2].cfg->Id, 1);
}

using GoalScreenTest = ScreenFixture;

// A goal's figure reached exactly is a goal reached: the admiral at rank 10 may claim the rank-10 reward, and 400
// captains signed up open the goal of 400. Those reached come first, so the second row is the one at the figure.
TEST_F(GoalScreenTest, AGoalReachedExactlyMayBeClaimed) {
  Get<UserInfo>().UserLevel = 10;
  Open(UIFormId::ActivityAdmiralLevel, ActivityAdmiralLevelFormController::Sample());
  m_Player.ExpectText("ActivityAdmiralLevel/Content/#2/LabLevel", "10");
  m_Player.ExpectVisible("ActivityAdmiralLevel/Content/#2/BtnGet");
  m_Player.ExpectVisible("ActivityAdmiralLevel/Content/#3/NotReach");

  Open(UIFormId::ActivityRegister, ActivityRegisterFormController::Sample());
  Server("push Msg.NsInitRegister count: 400");
  m_Player.ExpectText("ActivityRegister/Content/#2/LabName", "All Hands II");
  m_Player.ExpectVisible("ActivityRegister/Content/#2/BtnGet");
  m_Player.ExpectVisible("ActivityRegister/Content/#3/BtnNotReach");
}

using DailyScreenTest = ScreenFixture;

// The daily dungeon's tile (the third by its rate in dailycenter.txt) opens at admiral level 30 itself.
TEST_F(DailyScreenTest, ATileOpensAtExactlyItsLevel) {
  for (const auto& [level, locked] : std::vector<std::pair<int, bool>>{{29, true}, {30, false}}) {
    Get<UserInfo>().UserLevel = level;
    Open(UIFormId::Daily);
    m_Player.ExpectPicture("Daily/Content/#3/Img", "*DailyTileDungeon*");
    if (locked) {
      m_Player.ExpectText("Daily/Content/#3/LockText", "Opens at admiral level 30.");
    } else {
      m_Player.ExpectHidden("Daily/Content/#3/Lock");
    }
    m_Player.Back();
    m_Player.WaitClosed("Daily");
  }
}

// The alliance's beasts are unlocked from what the alliance's info says, so the beasts' tile asks for it fresh, and
// the other tiles, which show nothing of the alliance, ask for nothing of it.
TEST_F(DailyScreenTest, OnlyTheBeastsTileAsksForTheAlliancesInfo) {
  SetTable<DRDailycenter>(
      "#Id\tBg\tOpenUI\tType\tParam\tLimitType\tLimitParam\tRate\n"
      "1\tDailyTileMission\tDailyMission\t1\t0\t0\t0\t9\n"
      "2\tDailyTileTradeKing\tUILeagueMonsterMain\t0\t0\t0\t0\t8\n");
  for (const auto& [tile, form, asked] : std::vector<std::tuple<std::string, std::string, int>>{
           {"#1", "DailyMission", 0}, {"#2", "UILeagueMonsterMain", 1}}) {
    Open(UIFormId::Daily);
    CountSent(kAnyRequest);
    m_Player.Tap("Daily/Content/" + tile + "/Item");
    m_Player.WaitOpen(form);
    EXPECT_EQ(CountSent("NcReqLeagueInfo"), asked) << form;
    m_Player.Back();
    m_Player.WaitClosed(form);
  }
  // Its tiles read the rows above, which go when the test ends.
  m_Player.Back();
  m_Player.WaitClosed("Daily");
}

using DailyMissionScreenTest = ScreenFixture;

// With the day's rooms done and the gift taken, the form counts down to the refresh. It asks the server again when the
// day turns, not at every second of the count.
TEST_F(DailyMissionScreenTest, TheCountDownToTheRefreshAsksNothingWhileItRuns) {
  Server("mission 5");
  Open(UIFormId::DailyMission);
  m_Player.Tap("DailyMission/ClickBtn");
  m_Player.WaitOpen("ItemGet");
  m_Player.Back();
  m_Player.WaitClosed("ItemGet");
  m_Player.ExpectVisible("DailyMission/RefreshWaitArea");
  CountSent(kAnyRequest);
  m_Player.Advance(10);
  EXPECT_EQ(CountSent("NcGetDailyMission"), 0);
}

using SignScreenTest = ScreenFixture;

// The day that turns while the calendar is open signs itself, and that sign took no diamonds, so nothing is told of a
// make-up.
TEST_F(SignScreenTest, ADaySignedOnItsOwnDayTellsOfNoMakeUp) {
  std::vector<std::string> toasts;
  Scope listening;
  ErrorCodeManager::OnOpen().Add(&listening, [&toasts](const Markup& text) { toasts.push_back(text.Source()); });
  Open(UIFormId::Sign);
  const int signedDays =
      static_cast<int>(std::ranges::count_if(Get<DailyWelfareModel>().Signs, &Msg::PbSign::Received));
  Server("day-ends-in 5");
  m_Player.Advance(10);
  m_Player.ExpectText("Sign/LabSignCount", Format("*: {0}", signedDays + 1));
  EXPECT_EQ(toasts, std::vector<std::string>{});
}

using OnlineRewardScreenTest = ScreenFixture;

// After the second chest of onlinecollectionbox.txt comes the third, which holds twice the haul. While the server has
// drawn nothing for it yet, the dialog says in words how much more it holds.
TEST_F(OnlineRewardScreenTest, AMultipliedChestWithNothingDrawnYetSaysHowManyTimesItHolds) {
  Server("push Msg.NsTreasureChestState lastRewardTableId: 2 roundNum: 1 rewardTableId: 0");
  Open(UIFormId::OnlineReward);
  m_Player.ExpectText("OnlineReward/DynamicX_Txt", "2X");
  m_Player.ExpectText("OnlineReward/ReceiveDec_Txt", "This chest holds 2 times its usual haul!");
}

// A chest that holds twice its haul says so by its count once its goods are drawn; a plain one shows no count.
TEST_F(OnlineRewardScreenTest, ADrawnChestShowsHowManyTimesItHoldsOnlyWhenMoreThanOnce) {
  struct Case {
    int LastChest;
    bool Multiplied;
  };
  // After the second chest of onlinecollectionbox.txt comes the third, of 2; after the third, the fourth, of 1.
  for (const auto& [last, multiplied] : std::vector<Case>{{2, true}, {3, false}}) {
    Server(Format("push Msg.NsTreasureChestState lastRewardTableId: {0} roundNum: 1 rewardTableId: 1001 rewardNum: 5",
                  last));
    Open(UIFormId::OnlineReward);
    if (multiplied) {
      m_Player.ExpectText("OnlineReward/GetNum_Txt", "2");
      m_Player.ExpectHidden("OnlineReward/ReceiveDec_Txt");
    } else {
      m_Player.ExpectHidden("OnlineReward/GetNum_Txt");
      m_Player.ExpectHidden("OnlineReward/DynamicX_Txt");
      m_Player.ExpectVisible("OnlineReward/ReceiveDec_Txt");
    }
    m_Player.Tap("OnlineReward/Close_Btn");
    m_Player.WaitClosed("OnlineReward");
  }
}

using DailyTourScreenTest = ScreenFixture;

// The tour's last port says that the tour is done, and gives no clue to a port after it; the one before it still does.
TEST_F(DailyTourScreenTest, TheLastPortEndsTheTourAndTheOneBeforeGivesAClue) {
  const auto& cities = Get<DailyTourModel>().TourCtiy();
  ASSERT_GE(cities.size(), 2u);
  Open(UIFormId::DailyTourArriveCity, cities.back()->CityId);
  m_Player.ExpectText("DailyTourArriveCity/Info_Txt", "The tour is complete!");
  m_Player.ExpectHidden("DailyTourArriveCity/Cull_Txt");
  m_Player.Back();
  m_Player.WaitClosed("DailyTourArriveCity");

  Open(UIFormId::DailyTourArriveCity, cities[cities.size() - 2]->CityId);
  m_Player.ExpectText("DailyTourArriveCity/Info_Txt", "You have reached the port!");
  m_Player.ExpectVisible("DailyTourArriveCity/Cull_Txt");
}

// A tour that the server lists far past the form's eleven ports is cut to them and one more, with one warning; the
// ports read as they would on the whole list, and the eleventh, reached, is lit as one the tour sails on from.
TEST_F(DailyTourScreenTest, AToursListPastItsPortsIsCutWithOneWarningAndShowsTheSame) {
  Open(UIFormId::DailyTour);
  std::string tour = "push Msg.NsDailyTourCity startTime: 1 completeTime: -1";
  for (int index = 0; index < 1100; ++index)
    tour += Format(" citys {{ index: {0} cityId: {1} useTime: {2} }}", index, 1 + index % 12, index < 20 ? 60 : -1);
  const LogCapture log;
  Server(tour);
  m_Player.ExpectRows("DailyTour/Content", 11);
  m_Player.ScrollTo("DailyTour/DailyTourItem10");
  m_Player.ExpectText("DailyTour/DailyTourItem10/CityName_Txt", "Thunder Key");
  m_Player.ExpectVisible("DailyTour/DailyTourItem10/LightLeft_Img");
  EXPECT_EQ(Get<DailyTourModel>().TourCtiy().size(), 12u);
  EXPECT_EQ(std::ranges::count_if(log.Problems(),
                                  [](const std::string& line) {
                                    return line.find("NsDailyTourCity lists 1100 ports") != std::string::npos;
                                  }),
            1);
}

// A finished tour reads the time it took however far apart the server puts its start and its end, and a tour that
// ends before it starts took no time.
TEST_F(DailyTourScreenTest, AFinishedToursTimeReadsInFullAtTheEdges) {
  Open(UIFormId::DailyTour);
  constexpr int64_t kSecond = kTicksPerSecond;
  constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t Start, Complete;
    const char* Took;
  } cases[] = {
      {1'000 * kSecond, (1'000 + 86'400 + 3'661) * kSecond, "1D 01:01:01"},
      // (2^63 - 2) ticks are 922,337,203,685 s: 10,675,199 days and 10,085 s.
      {1, kLatest, "10675199D 02:48:05"},
      // (2^64 - 1) ticks are 1,844,674,407,370 s: 21,350,398 days and 20,170 s.
      {std::numeric_limits<int64_t>::min(), kLatest, "21350398D 05:36:10"},
      {2'000 * kSecond, 1'000 * kSecond, "00:00:00"},
  };
  for (const auto& c : cases) {
    Server(Format("push Msg.NsDailyTourCity startTime: {0} completeTime: {1}", c.Start, c.Complete));
    m_Player.ExpectText("DailyTour/Complete_Txt", Format("Tour completed in {0}", c.Took));
  }
}

using WelfareCentreTest = ScreenFixture;

// A week card's banner among the welfare tab's tells the days that the server last said the card has left.
TEST_F(WelfareCentreTest, AWeekCardsBannerCountsTheDaysTheCardHasLeft) {
  Open(UIFormId::WelfareCenter);
  Server("push Msg.NsWeekCard days: 5");
  Server("push Msg.NsInitActivityCenter activities { id: 1101 type: 101 belongUI: 1 bgImg: \"BannerSevenDay\" }");
  m_Player.Tap("WelfareCenter/Welfare");
  m_Player.ExpectRows("WelfareCenter/ActivityGrid", 1);
  m_Player.ExpectText("WelfareCenter/ActivityGrid/#1/Extra_101/Extra_101", "5");
}

// A captain of no alliance is told to join one by the sea monster's banner, and the hunt does not open.
TEST_F(WelfareCentreTest, TheSeaMonstersBannerAsksACaptainWithoutAnAllianceToJoinOne) {
  Open(UIFormId::WelfareCenter);
  Server("push Msg.NsInitActivityCenter activities { id: 1109 type: 105 belongUI: 1 bgImg: \"BannerLeagueMonster\" }");
  m_Player.Tap("WelfareCenter/Welfare");
  Get<League>().LeagueId = 0;
  m_Player.Tap("WelfareCenter/ActivityGrid/#1/ActivityItem");
  m_Player.ExpectText("Toast/Text", "Join an alliance to hunt the sea monster.");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::UILeagueMonsterMain));
}

// The daily bounty's and the rising tide's banners wear the badges that the centre binds for them, each its own, and
// a banner of another kind wears neither.
TEST_F(WelfareCentreTest, TheBountysAndTheTidesBannersEachWearTheirOwnBadge) {
  using Dot = Msg::ERedDotId;
  Open(UIFormId::WelfareCenter);
  Server(
      "push Msg.NsInitActivityCenter "
      "activities { id: 1201 type: 9 belongUI: 1 bgImg: \"BannerSevenDay\" } "
      "activities { id: 1202 type: 10 belongUI: 1 bgImg: \"BannerSevenDay\" } "
      "activities { id: 1203 type: 101 belongUI: 1 bgImg: \"BannerSevenDay\" }");
  m_Player.Tap("WelfareCenter/Welfare");
  m_Player.ExpectRows("WelfareCenter/ActivityGrid", 3);
  auto& dots = RedDotController::Instance();
  const auto expectBadges = [&](bool bounty, bool tide) {
    m_Player.Advance(0.2f);
    for (const auto& [row, lit] : {std::pair{1, bounty}, {2, tide}, {3, false}}) {
      const std::string badge = Format("WelfareCenter/ActivityGrid/#{0}/RedPoint/RedIcon", row);
      lit ? m_Player.ExpectVisible(badge) : m_Player.ExpectHidden(badge);
    }
  };
  dots.SetRedDotNumLocal(Dot::RedActivityDailyCharge, 0);
  dots.SetRedDotNumLocal(Dot::RedActivityRechargeBoost, 1);
  expectBadges(false, true);
  dots.SetRedDotNumLocal(Dot::RedActivityDailyCharge, 1);
  dots.SetRedDotNumLocal(Dot::RedActivityRechargeBoost, 0);
  expectBadges(true, false);
}

using ChapterAniTest = ScreenFixture;

TEST_F(ChapterAniTest, AnOpeningCutShortCallsBackOnceAndStartsNothingLater) {
  int calls = 0;
  Scope owner;
  Open(UIFormId::ChapterAni, ChapterAniParam{.ChapterId = 2, .Callback = {&owner, [&calls] { ++calls; }}});
  m_Player.ExpectText("ChapterAni/ChapterTirtleText", "Chapter 2 *");
  UIExtension::OpenUIForm(UIFormId::BuildingTask);
  m_Player.WaitOpen("BuildingTask");
  UIExtension::CloseUIForm(UIFormId::ChapterAni);
  m_Player.WaitClosed("ChapterAni");
  EXPECT_EQ(calls, 1);
  m_Player.Advance(7);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsOpen(UIFormId::BuildingTask));
}

TEST_F(ChapterAniTest, AFullOpeningCallsBackAndClosesItself) {
  int calls = 0;
  Scope owner;
  Open(UIFormId::ChapterAni, ChapterAniParam{.ChapterId = 2, .Callback = {&owner, [&calls] { ++calls; }}});
  m_Player.Advance(6.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(IsOpen(UIFormId::ChapterAni));
}

// As the tutorial's callback does, when it moves on to steps that start by clearing the screen.
TEST_F(ChapterAniTest, AnOpeningClosedByItsCallbackIsNotClosedAgain) {
  Scope owner;
  Open(UIFormId::ChapterAni,
       ChapterAniParam{.ChapterId = 2, .Callback = {&owner, [] { UIExtension::CloseUIForm(UIFormId::ChapterAni); }}});
  LogCapture log;
  m_Player.Advance(6.5);
  EXPECT_FALSE(IsOpen(UIFormId::ChapterAni));
  EXPECT_FALSE(log.Contains("has Removed"));
}

using ChapterTaskTest = ScreenFixture;

TEST_F(ChapterTaskTest, EveryOpeningShowsTheChaptersRewardsOnceInLiveCells) {
  const auto shownCells = [&] {
    int count = 0;
    const auto area = m_Player.Find("ChapterTask/AwardedContent");
    for (int i = 0; i < area->ChildCount(); ++i) count += area->Child(i)->ActiveSelf() ? 1 : 0;
    return count;
  };
  for (int opening = 0; opening < 3; ++opening) {
    Open(UIFormId::ChapterTask);
    m_Player.Advance(0.5f);
    EXPECT_EQ(shownCells(), 3) << "opening " << opening;
    m_Player.Tap("ChapterTask/CloseBtn");
    m_Player.WaitClosed("ChapterTask");
  }
}

// The story's last chapter is a chapter like the others.
TEST_F(ChapterTaskTest, TheLastChapterShowsItsTasks) {
  Server("push Msg.NsChapterComplete chapterId: 5");
  Open(UIFormId::ChapterTask);
  m_Player.ExpectText("ChapterTask/ChapterLevelText", "Chapter 5");
  m_Player.ExpectText("ChapterTask/ChapterTirtleText", "The Throne of Tides");
  m_Player.ExpectRows("ChapterTask/TaskContent", 5);
}

// A chapter's reward taken closes the list and opens the next chapter's opening, but the story's last chapter has none
// after it to open.
TEST_F(ChapterTaskTest, OnlyAChapterBeforeTheLastOpensTheNextOnceItsRewardIsTaken) {
  // The story is moved on by hand here, so the sandbox, which keeps it at the first chapter, refuses each claim: what
  // is read is the client's part.
  for (const int chapter : {4, 5}) {
    SCOPED_TRACE(Format("chapter {0}", chapter));
    Server(Format("push Msg.NsChapterComplete chapterId: {0}", chapter));
    const auto row = TableMgr::GetDataRow<DRChaptertask>(chapter);
    for (const int task : row->BranchTask) Server(Format("push Msg.NsTaskComplete taskId: {0}", task));
    // The new chapter's own opening, which the main screen plays when the chapter comes.
    m_Player.Advance(7);
    m_Player.WaitClosed("ChapterAni");
    Open(UIFormId::ChapterTask);
    m_Player.Tap("ChapterTask/ReceiveChapterAwarded");
    m_Player.Tap("ChapterTask/ConfirmButton");
    m_Player.WaitClosed("ChapterTask");
    EXPECT_EQ(CountSent("NcChapterTaskReward"), 1);
    EXPECT_EQ(IsOpen(UIFormId::ChapterAni), chapter < Get<TaskModel>().MaxChapterId);
    m_Player.Advance(7);
    m_Player.WaitClosed("ChapterAni");
  }
}

using QuestionnaireScreenTest = ScreenFixture;

TEST_F(QuestionnaireScreenTest, AnAnsweredSurveyPutsItsRewardInTheBagAndShowsItsThanks) {
  constexpr int kSurveyReward = 1052;
  const int64_t before = Get<UserBagModel>().GetItemNumById(kSurveyReward);
  Open(UIFormId::ActivityQuestionnaire);
  m_Player.Tap("ActivityQuestionnaire/Content/#1/AnswerParent/#1/Button");
  m_Player.Tap("ActivityQuestionnaire/Content/#2/AnswerParent/#2/Button");
  m_Player.Tap("ActivityQuestionnaire/BtnSubmit");
  m_Player.ExpectVisible("ActivityQuestionnaire/HaveTheAnswer");
  EXPECT_EQ(CountSent("Msg.NcQuestionnaire"), 1);
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(kSurveyReward), before + 1);
}

TEST(RewardFlightTest, GoodsFlyAsWhatTheyAre) {
  TestTables tables(TestTables::Sample);
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  const auto money = effect.AddLoot(LootGoodsType::Money, EnumValue(Msg::EMoneyType::MtDiamond), 50, {});
  ASSERT_TRUE(money);
  EXPECT_EQ(money->m_TargetPosType, TargetPosType::TargetPos_DiamondAndGold);
  EXPECT_FALSE(effect.AddLoot(LootGoodsType::Slghero, 9, 1, {}));
  const auto item = effect.AddLoot(LootGoodsType::Slgprop, 1002, 3, {});
  ASSERT_TRUE(item);
  EXPECT_EQ(item->m_TargetPosType, TargetPosType::TargetPos_Items);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
