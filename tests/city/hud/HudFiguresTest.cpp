// The figures of the harbour's top bar, worked out from what the veteran starts with and from what the server
// changes later: the stores, the soldiers, the admiral's action power and might, and the idle building queues.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "account/settings/GameHistoryFormController.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "city/hud/HudStatus.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "data/TableMgr.h"
#include "data/rows/DRHistoryyears.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSeverlist.h"
#include "data/rows/DRSoldier.h"
#include "engine/prefab/ReferenceCollector.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Building.h"
#include "models/player/UserInfo.h"
#include "models/tasks/TaskModel.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/support/ScreenFixture.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/account/Settings.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The veteran's research opens five levels of each kind of soldier, and he has 2000 of each of those kinds.
constexpr int kVeteranTiers = 5;
constexpr int kVeteranSoldiersOfEachKind = 2000;
constexpr int kVeteranLevel = 25;
// The type of the quick-buy goods that rent the second building queue.
constexpr int kQueueGoods = 5;

class HudFiguresTest : public ScreenFixture {};

// The first goods that rent the second queue for diamonds.
const DRQuickpurchase* QueueRent() {
  for (const DRQuickpurchase& goods : TableMgr::Rows<DRQuickpurchase>()) {
    if (goods.Type == kQueueGoods && goods.Price > 0) return &goods;
  }
  return nullptr;
}

// 500,000 gold and 20,000 diamonds, shortened to four digits at most; then what the server sets.
TEST_F(HudFiguresTest, TheStoresFollowTheServer) {
  m_Player.ExpectText("SLGMain/Gold_Txt", "500K");
  m_Player.ExpectText("SLGMain/Diamond_Txt", "20K");
  Server("money MtGold 9999");
  Server("money MtDiamond 12345678");
  m_Player.ExpectText("SLGMain/Gold_Txt", "9999");
  m_Player.ExpectText("SLGMain/Diamond_Txt", "12M");
}

// Every soldier counts, wounded ones too, and the might is each kind's battle power for each soldier.
TEST_F(HudFiguresTest, TheSoldiersAndTheMightAreThoseOfTheTables) {
  int kinds = 0;
  double might = 0;
  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>()) {
    if (soldier.TypeLevel > kVeteranTiers) continue;
    ++kinds;
    might += static_cast<double>(soldier.Battlepower) * kVeteranSoldiersOfEachKind;
  }
  ASSERT_EQ(kinds, 20);
  m_Player.ExpectText("SLGMain/Arms_Txt", std::to_string(std::lround(might)));
  // 20 kinds of 2000 and 150 wounded of each of the four first-level kinds: 40,600.
  m_Player.ExpectText("SLGMain/SoldierTxt", "40K");

  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>()) {
    if (soldier.TypeLevel <= kVeteranTiers && soldier.Id != 101) Server(Format("soldiers {0} 0 0", soldier.Id));
  }
  Server("soldiers 101 7000 34");
  m_Player.ExpectText("SLGMain/SoldierTxt", "7034");
}

TEST_F(HudFiguresTest, TheActionPowerIsTheAdmiralLevelsMost) {
  const auto level = TableMgr::GetDataRow<DRMainlord>(kVeteranLevel);
  ASSERT_TRUE(level);
  m_Player.ExpectText("SLGMain/Level_Txt", std::to_string(kVeteranLevel));
  m_Player.ExpectText("SLGMain/Sailboat_Txt", std::to_string(level->Activ));
}

// The free queue is idle; renting the second makes two idle queues, and an upgrade in one leaves one.
TEST_F(HudFiguresTest, TheQueueCountCountsTheIdleQueuesWithTheRentedOne) {
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "1");
  const DRQuickpurchase* rent = QueueRent();
  ASSERT_TRUE(rent);
  UIMsgHelper::QuickBuyBuildingQueueTime(rent->Id);
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "2");

  NetworkTestAccess::Send(
      Msg::NcBuildingUpgrade({.QueueIndex = 1, .BuildIngType = Msg::EBuildingType::BtClinic, .Pos = -1}));
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "1");
  EXPECT_EQ(CountSent("NcBuyBuildingQueueTime"), 1);
}

// The server keeps a rented queue on its list after the rent has run out, and refuses upgrades in it until it is
// rented again: the same list with the rent ended a second ago leaves the free queue the only idle one.
TEST_F(HudFiguresTest, AQueueWhoseRentHasRunOutIsNotCountedIdle) {
  ASSERT_TRUE(QueueRent());
  UIMsgHelper::QuickBuyBuildingQueueTime(QueueRent()->Id);
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "2");
  const int64_t ended = TimeHelper::ClientTicks() - kTicksPerSecond;
  Server("push Msg.NsBuindingInQueue upgradQueue { qIndex: 0 } upgradQueue { qIndex: 1 rentEndTime: " +
         std::to_string(ended) + " }");
  m_Player.ExpectText("SLGMain/BuildingQueueNum_Txt", "1");
}

// Each day of the server's life is a year of its history: its first day the year that the history's first row names,
// and so on.
TEST_F(HudFiguresTest, TheYearIsTheHistorysRowForTheDaysSinceTheServerOpened) {
  const auto server = TableMgr::GetDataRow<DRSeverlist>(Get<UserInfo>().ServerId);
  ASSERT_TRUE(server);
  const auto opened = DateTime::TryParse(server->OpenServiceTime);
  ASSERT_TRUE(opened);
  const int day = static_cast<int>(std::floor((Clock::Now() - *opened).TotalDays())) + 1;
  const auto history = TableMgr::GetDataRow<DRHistoryyears>(day);
  ASSERT_TRUE(history) << "day " << day;
  m_Player.ExpectText("SLGMain/Year_Btn/LabYear", std::to_string(history->Year));
}

// The bar's year leads, through the settings, to the chronicle. A server older than its chronicle is long: opened on 1
// May 2024, two years before the client's clock starts, it is in its 762nd year, past the 730 rows of historyyears.txt.
// The chronicle's pages of ten then go to the last, years 721 to 730, and no further.
TEST_F(HudFiguresTest, AServerOlderThanItsChronicleBrowsesToTheChroniclesLastPage) {
  SetTable<DRSeverlist>("#Id\tOpenServiceTime\n1\t2024-05-01 00:00:00\n");
  const auto& years = TableMgr::Rows<DRHistoryyears>();
  ASSERT_EQ(years.size(), 730u);
  constexpr size_t kPage = GameHistoryFormController::YEAR_NUMBER_OF_PAGE;
  const size_t lastPage = years.size() - kPage;
  const std::string last = Format("{0} – {1}", years[lastPage].Year, years.back().Year);
  const std::string before = Format("{0} – {1}", years[lastPage - kPage].Year, years[lastPage - 1].Year);

  Open(UIFormId::GameHistory);
  m_Player.Tap("GameHistory/BtnHistory");
  m_Player.ExpectText("GameHistory/LabYearRange", last);
  m_Player.ExpectRows("GameHistory/YearGrid", static_cast<int>(kPage));
  m_Player.ExpectHidden("GameHistory/BtnNext");
  m_Player.Tap("GameHistory/BtnPre");
  m_Player.ExpectText("GameHistory/LabYearRange", before);
  m_Player.Tap("GameHistory/BtnNext");
  m_Player.ExpectText("GameHistory/LabYearRange", last);
  m_Player.ExpectHidden("GameHistory/BtnNext");
}

// The chronicle opens on the page of ten that holds this year, marked: the tenth year is the first page's last, the
// eleventh the second page's first.
TEST_F(HudFiguresTest, TheChronicleOpensOnThePageThatHoldsThisYear) {
  const auto& years = TableMgr::Rows<DRHistoryyears>();
  constexpr int kPage = GameHistoryFormController::YEAR_NUMBER_OF_PAGE;
  // Each year with the index of its page's first row.
  for (const auto& [year, first] : {std::pair{kPage, 0}, {kPage + 1, kPage}}) {
    SCOPED_TRACE(Format("year {0}", year));
    // Opened that many days less one before now, and an hour more, so that the whole days gone are one fewer.
    const DateTime opened = Clock::Now().AddDays(1 - year) - TimeSpan::FromHours(1);
    SetTable<DRSeverlist>(Format("#Id\tOpenServiceTime\n1\t{0}\n", opened.ToString("yyyy-MM-dd HH:mm:ss")));
    Open(UIFormId::GameHistory);
    m_Player.Tap("GameHistory/BtnHistory");
    m_Player.ExpectText("GameHistory/LabYearRange",
                        Format("{0} – {1}", years[first].Year, years[first + kPage - 1].Year));
    m_Player.ExpectVisible(Format("GameHistory/YearGrid/#{0}/SelectYear", year - first));
    UIExtension::CloseUIForm(UIFormId::GameHistory);
    m_Player.WaitClosed("GameHistory");
  }
}

// The chart spans 200 degrees of longitude over its 1000 cells and 140 of latitude over its 700, from 100 W and 70 S:
// 0.2 degrees a cell. The city stands on (470, 320); the camera looks 20 cells east and 15 north of it, 25 cells off,
// at two nautical miles a cell (MilesPerCell of constant.txt).
TEST_F(HudFiguresTest, AtSeaTheBarNamesWhereTheCameraLooksAndHowFarHomeIs) {
  SceneManager::LeaveCity();
  m_Player.Advance(4);
  m_Player.ExpectText("SLGMain/LabPosition", "6.0°W 6.0°S");
  SceneManager::World().Camera().SetLookAtCell({490, 335}, false);
  m_Player.ExpectText("SLGMain/LabPosition", "2.0°W 3.0°S");
  m_Player.ExpectText("SLGMain/DistanceNauticalMileText", "50 nmi");
}

// The chests of onlinecollectionbox.txt open after 30 and 60 seconds and hold one share each, of which the bar says
// nothing; the third holds two, and the bar says so while it waits.
TEST_F(HudFiguresTest, TheChestNamesHowManySharesTheNextOneHolds) {
  for (const float wait : {30.0f, 60.0f}) {
    m_Player.ExpectHidden("SLGMain/TreasureChest/Multiple_Txt");
    m_Player.Advance(wait + 1);
    m_Player.Tap("SLGMain/TreasureChest");
    m_Player.WaitOpen("OnlineReward");
    m_Player.Tap("OnlineReward/Confirm_Btn");
    m_Player.WaitClosed("OnlineReward");
  }
  m_Player.ExpectText("SLGMain/TreasureChest/Multiple_Txt", "2X");
}

// The bar's chat line comes from the chat service, which the bar asks for its way in to when it opens.
TEST_F(HudFiguresTest, TheBarShowsTheNewestLineOfTheWorldsChat) {
  Server("chat-say world Fair winds to the harbour");
  m_Player.ExpectText("SLGMain/ChatLabel", "*Fair winds to the harbour*");
}

// The veteran's first chapter has its research task done and unclaimed, and its swordsmen and monster still to do:
// the chapter's badge shows while a claim waits, and goes once the research is claimed and nothing else waits.
TEST_F(HudFiguresTest, TheChaptersBadgeShowsOnlyWhileAClaimWaits) {
  m_Player.ExpectText("SLGMain/ChapterBtn/ProgressText", "1/3");
  m_Player.ExpectVisible("SLGMain/ChapterRedDot/RedIcon");
  m_Player.Tap("SLGMain/ChapterBtn");
  m_Player.WaitOpen("ChapterTask");
  m_Player.Tap("ChapterTask/TaskContent/#1/TaskButton");
  m_Player.ExpectVisible("ChapterTask/TaskContent/#1/Btn_Awarded");
  m_Player.Back();
  m_Player.WaitClosed("ChapterTask");
  m_Player.ExpectText("SLGMain/ChapterBtn/ProgressText", "1/3");
  m_Player.ExpectHidden("SLGMain/ChapterRedDot/RedIcon");
}

// The story's last chapter, the fifth of chaptertask.txt with its five tasks, keeps the button and its count like any
// other: the veteran has done two of them already, with his 2000 artillery of the 500 asked and his admiral level 25 of
// the 10. Only once that chapter is done too is there no chapter left to show.
TEST_F(HudFiguresTest, TheChapterButtonShowsThroughTheLastChapterAndGoesAfterIt) {
  const int last = Get<TaskModel>().MaxChapterId;
  ASSERT_EQ(last, 5);
  Server(Format("push Msg.NsChapterComplete chapterId: {0}", last));
  // The chapter's own opening plays first.
  m_Player.Advance(7);
  m_Player.WaitClosed("ChapterAni");
  m_Player.ExpectText("SLGMain/ChapterBtn/ProgressText", "2/5");
  Server(Format("push Msg.NsChapterComplete chapterId: {0}", last + 1));
  m_Player.Advance(7);
  m_Player.WaitClosed("ChapterAni");
  m_Player.ExpectHidden("SLGMain/ChapterBtn");
}

// The survey opens to a captain ten minutes after his captaincy began, and the veteran has sailed far longer: the
// harbour offers it as soon as it has the events' list.
TEST_F(HudFiguresTest, TheSurveyIsOfferedToACaptainPastItsWait) { m_Player.ExpectVisible("SLGMain/duobao"); }

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
