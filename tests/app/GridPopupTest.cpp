/*
 * Drives the popup that a tapped sea cell opens, and checks which buttons it offers, which text it
 * shows and when it closes. Most tests build a cell's parameters by hand, open the form on them
 * and read the screen; others go through a dispatched server message, a fleet under way or a tap
 * on the map. The fixture puts the player to sea before each of its tests. The last test needs no
 * client: it calls the function for a cell's remaining amount directly.
 */
#include <algorithm>
#include <limits>

#include "app/support/ClientFixture.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/world/grid/WorldGrid.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Cell.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/world/Popup.h"
#include "world/popup/CellFigures.h"
#include "world/popup/GridPopupFormController.h"
#include "world/popup/GridSummaryPanels.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = GridPopupType;
// Alone: the captain's own, where he belongs to no alliance, so his own fleets are no ally's.
enum class Side { Own, Alone, Ally, Foreign };

// Times here are in ticks of 100 nanoseconds, so ten million make one second.
constexpr int64_t kSecond = 10'000'000;
constexpr Vector2Int kOpenWater{472, 321};

// The side sets two flags: Own sets both, Alone only OwnArmy, Ally only AllyArmy, and Foreign
// neither. Content is moved in, and its type has to suit the kind of cell.
GridPopupParameters CellOf(Kind kind, Side side, UserData content = {}) {
  GridPopupParameters cell{.DetailType = kind, .m_Pos = kOpenWater, .m_ContentAreaParam = std::move(content)};
  cell.m_Army.OwnArmy = side == Side::Own || side == Side::Alone;
  cell.m_Army.AllyArmy = side == Side::Own || side == Side::Ally;
  return cell;
}

class GridPopupTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    PutToSea();
  }

  // Closes the popup left by an earlier call first, so that what is read next belongs to this
  // cell, then lets half a second pass for the form to open.
  void Open(const GridPopupParameters& cell) {
    UIExtension::CloseUIForm(UIFormId::GridPopup);
    UIExtension::OpenUIForm(UIFormId::GridPopup, cell);
    m_Player.Advance(0.5f);
  }

  void ExpectButtons(const std::string& captions) { m_Player.ExpectText("GridPopup/LogicButtonGroup", captions); }
};

TEST_F(GridPopupTest, TheButtonsDependOnTheCellAndWhoIsOnIt) {
  const GridDetailPlayerParam city;
  const GridDetailCollecterParam fish{.m_TableId = 301, .m_Last = 100};
  const std::pair<GridPopupParameters, std::string> cases[] = {
      {CellOf(Kind::TerritoryDetail, Side::Own), "Abandon Move city Station"},
      {CellOf(Kind::TerritoryDetail, Side::Ally), "Station"},
      {CellOf(Kind::TerritoryDetail, Side::Foreign), "Station Seize"},
      {CellOf(Kind::DefenderDetail, Side::Own), "Recall"},
      {CellOf(Kind::DefenderDetail, Side::Foreign), "Profile Scout Attack"},
      {CellOf(Kind::OccupyDetail, Side::Ally), "Profile"},
      {CellOf(Kind::GrabDetail, Side::Foreign), "Profile Seize"},
      {CellOf(Kind::CollecterDetail, Side::Alone, fish), "Recall Details"},
      {CellOf(Kind::CollecterDetail, Side::Ally, fish), "Profile Details"},
      {CellOf(Kind::CollecterDetail, Side::Foreign, fish), "Profile Details Scout Attack"},
      {CellOf(Kind::PlayerCityDetail, Side::Ally, city), "Profile Reinforce Transport"},
      {CellOf(Kind::PlayerCityDetail, Side::Ally, GridDetailPlayerParam{.m_IsReceiveContexReinfore = true}),
       "Profile Recall Transport"},
      {CellOf(Kind::MonsterDetail, Side::Foreign, GridDetailMonsterParam{-1}), "Details"},
  };
  // One popup after another in the same client, so a button left over from the case before would
  // show up in the next.
  for (const auto& [cell, captions] : cases) {
    Open(cell);
    ExpectButtons(captions);
  }
}

// Tags must reach the screen as typed, even the size tag that is never closed. The alliance's name
// comes first, then a space, then the player's.
TEST_F(GridPopupTest, AnOwnersNameIsNotMarkup) {
  auto cell = CellOf(Kind::TerritoryDetail, Side::Foreign);
  cell.m_Army.LeagueName = ForeignText("<b>Reef</b>");
  cell.m_Army.PlayerName = ForeignText("<size=300>Ann");
  Open(cell);
  m_Player.ExpectText("GridPopup/DescriptionText", "<b>Reef</b> <size=300>Ann");
}

// As the server tells of a territory: its holder named himself with a line feed and a dozen marks on one letter, and
// his alliance with a DEL.
TEST_F(GridPopupTest, ATerritoryHoldersNameArrivesOnOneRow) {
  Msg::NsOpenSquareGridInfo square({.AoiId = WorldGrid::PosToCellId(kOpenWater)});
  Msg::PbDeffencer holder;
  holder.UserInfo = Msg::PbGridUserInfo(
      {.Id = 7000009,
       .PlayerName = "Ann\nRe\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301ef",
       .LeagueId = 99,
       .LeagueName = "Tide\x7F"});
  square.CellOwner = holder;
  // Nothing opens the form by hand here: with the old popup closed, the dispatched message has to
  // bring up the new one.
  UIExtension::CloseUIForm(UIFormId::GridPopup);
  HotfixMain::NetHelper().Dispatch(square);
  m_Player.Advance(0.5f);
  // The DEL and the line feed each become a space, so two spaces follow Tide: its own and the one
  // that joins the names. Of the twelve marks on the e, three stay.
  m_Player.ExpectText("GridPopup/DescriptionText", "Tide  Ann Re\u0301\u0301\u0301ef");
}

TEST_F(GridPopupTest, AShieldEndsByTheServersClock) {
  const int64_t inAMinute = TimeHelper::ClientTicks() + 60 * kSecond;
  EXPECT_TRUE(GridPopupFormController::TargetInShield(false, true, inAMinute));
  EXPECT_FALSE(GridPopupFormController::TargetInShield(false, false, inAMinute));
  // Puts the server's clock past the shield's end. Both flags are true in the next call, so only
  // the time can end the shield.
  TimeHelper::SetTimeDiff(inAMinute + kSecond);
  EXPECT_FALSE(GridPopupFormController::TargetInShield(true, true, inAMinute));
}

TEST_F(GridPopupTest, AFleetsPopupTurnsWithItAndClosesWhenItIsHome) {
  SendFleetAgainst(kMonsterBehindIsland);
  m_Player.Advance(5);
  Open(CellOf(Kind::ArmyInfo, Side::Own, 0));
  ExpectButtons("Fleet Recall Speed up");
  m_Player.Tap("GridPopup/=Recall");
  m_Player.Advance(0.5f);
  // Opened again after the recall, the popup has lost its Recall button, since the fleet is
  // already on its way back.
  Open(CellOf(Kind::ArmyInfo, Side::Own, 0));
  ExpectButtons("Fleet Speed up");
  m_Player.WaitClosed("GridPopup", 30);
  EXPECT_EQ(FirstFleet().State, UserArmyQueue::ArmyState::Idle);
}

// A fleet stationed at the player's own waters drills there: the server plays the exercise back as a replay.
TEST_F(GridPopupTest, AnExerciseAtAStationedFleetsWatersIsReplayed) {
  constexpr Vector2Int kManor{471, 320};
  m_Client.ServerCommand(Format("manor {0} {1} 2", kManor.x, kManor.y));
  m_Player.Advance(1);
  m_Player.TapCell(kManor);
  m_Player.Tap("GridPopup/=Station");
  m_Player.Tap("March/FleetTab2");
  m_Player.Tap("March/QuickSelect");
  m_Player.Tap("March/QuickSelect");
  m_Player.Tap("March/Confirm");
  m_Player.WaitClosed("March");
  // Leaves the fleet time to reach the waters, as the exercise needs it stationed there.
  m_Player.Advance(30);
  m_Client.ServerCommand("requests");

  m_Player.TapCell(kManor);
  m_Player.Tap("GridPopup/=Exercise");
  m_Player.WaitOpen("ReplayBattle", 10);
  const std::string requests = m_Client.ServerCommand("requests");
  // Whole words are compared, and exactly one must match, so an exercise sent twice fails as well
  // as one never sent.
  EXPECT_EQ(std::ranges::count(Split(requests, ' '), "Msg.NcLigeanceArmyExercise"), 1) << requests;
}

TEST_F(GridPopupTest, AnUnknownPortClosesIt) {
  Open(CellOf(Kind::NpcCityDetail, Side::Foreign, -1));
  // A popup still loading would fail this too, not just one that is open.
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::GridPopup));
}

// No journey reaches these.
TEST_F(GridPopupTest, TheSummaryPanelsFitTheirTemplates) {
  GridDetailOccupyParam occupation{CellOf(Kind::OccupyDetail, Side::Own).m_Army};
  occupation.m_Army.EndTime = 60 * kSecond;
  // Declared before the panels, so it is destroyed after them.
  Scope scope;
  const Ref<UIEntityBase> panels[] = {UIEntityBase::Pop<GridDetailDescriptionInfo>(scope, "Calm waters"),
                                      UIEntityBase::Pop<GridDetailOccupyInfo>(scope, occupation),
                                      UIEntityBase::Pop<GridDetailPlayerInfo>(scope, GridDetailPlayerParam{}),
                                      UIEntityBase::Pop<GridDetailTerritoryInfo>(scope, 12),
                                      UIEntityBase::Pop<GridDetailKingCityInfo>(scope, {})};
  m_Player.Advance(0.5f);
  for (const auto& panel : panels) EXPECT_TRUE(panel->IsInited());
}

// With 1000 in the cell and room for 400, halfway through the 100 seconds 200 are aboard and 800
// are left. Before the start and after the end the full 1000 is given. With room for 5000 the load
// is capped at the cell's 1000, so three quarters of the time leaves 250.
TEST(CellFiguresTest, ACellEmptiesByWhatTheFleetCanCarry) {
  GridDetailCollecterParam cell{.m_Last = 1000, .m_ArmyWeight = 400};
  cell.m_Army.EndTime = 100 * kSecond;
  EXPECT_EQ(AmountLeft(cell, -5 * kSecond), 1000);
  EXPECT_EQ(AmountLeft(cell, 50 * kSecond), 800);
  EXPECT_EQ(AmountLeft(cell, 101 * kSecond), 1000);
  cell.m_ArmyWeight = 5000;
  EXPECT_EQ(AmountLeft(cell, 75 * kSecond), 250);

  // A voyage from the first tick to the last is half done at tick 0; the other way round it has no length.
  constexpr int64_t kFirst = std::numeric_limits<int64_t>::min();
  // The span between these two ticks does not fit in a signed 64-bit integer, so a plain
  // subtraction of start from end would overflow.
  constexpr int64_t kLast = std::numeric_limits<int64_t>::max();
  cell.m_ArmyWeight = 400;
  cell.m_Army.StartTime = kFirst;
  cell.m_Army.EndTime = kLast;
  EXPECT_EQ(AmountLeft(cell, 0), 800);
  cell.m_Army.StartTime = kLast;
  cell.m_Army.EndTime = kFirst;
  EXPECT_EQ(AmountLeft(cell, 0), 1000);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
