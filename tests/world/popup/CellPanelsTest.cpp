// What a sea cell's panels show: a resource point and its reserves, a fleet gathering there read twice, time apart,
// the small summary panels, and where the pop-up's buttons and arrows stand.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Scope.h"
#include "base/Strings.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSeaarea.h"
#include "data/support/TestTables.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "messages/Battle.h"
#include "messages/Cell.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "support/Paths.h"
#include "ui/UIEntityBase.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Npccity.h"
#include "ui/ids/world/Popup.h"
#include "ui/ids/world/Search.h"
#include "ui/ids/world/Support.h"
#include "world/actions/WorldActionManager.h"
#include "world/npccity/NpcCityRecommendFormController.h"
#include "world/popup/CellFigures.h"
#include "world/popup/GridPopupFormController.h"
#include "world/popup/GridPopupParameters.h"
#include "world/popup/GridSummaryPanels.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::StartsWith;

// Rows of Collectionyard: the second level of the iron reef, which needs city level 5, and the first fishing ground.
constexpr int kIronReef2 = 302;
constexpr int kFishingGround1 = 401;

class CellPanelsTest : public testing::Test {
 protected:
  CellPanelsTest() {
    m_Player.WaitOpen("Loading", 30);
    m_Player.WaitClosed("Loading", 30);
    SceneManager::LeaveCity();
    m_Player.Advance(4);
  }
  void TearDown() override {
    if (m_Tables) TableMgr::SetDataTableManager(m_ClientTables);
    m_Errors.Check();
  }

  // For the rest of the test the client reads the sample's monsters and one more: the Kraken of row 30, under the
  // id and with the values that the columns named here are given.
  void AddMonster(const std::map<std::string, std::string>& values) {
    const auto monsters = ReadFile(SourceDir() / "content/tables/monsterslg.txt");
    ASSERT_TRUE(monsters);
    std::vector<std::string> columns, kraken;
    for (const std::string& line : Split(*monsters, '\n')) {
      if (line.starts_with("#Id\t")) columns = Split(line.substr(1), '\t');
      if (line.starts_with("30\t")) kraken = Split(line, '\t');
    }
    ASSERT_EQ(kraken.size(), columns.size());
    for (const auto& [column, value] : values) {
      const auto at = std::ranges::find(columns, column);
      ASSERT_NE(at, columns.end()) << column;
      kraken[static_cast<size_t>(at - columns.begin())] = value;
    }
    m_ClientTables = TableMgr::GetDataTableManager();
    m_Tables.emplace(TestTables::Sample);
    m_Tables->Set<DRMonsterslg>(*monsters + Join(kraken, "\t") + "\n");
  }

  void OpenDetail(GridPopupType kind, UserData content) {
    UIExtension::OpenUIForm(
        UIFormId::ResourceDetail,
        GridPopupParameters{.DetailType = kind, .m_Pos = {469, 322}, .m_ContentAreaParam = content});
    m_Player.WaitOpen("ResourceDetail");
  }

  void OpenPopup(GridPopupParameters cell) {
    UIExtension::CloseUIForm(UIFormId::GridPopup);
    UIExtension::OpenUIForm(UIFormId::GridPopup, cell);
    m_Player.WaitOpen("GridPopup");
    m_Player.Advance(0.5f);
  }

  std::string TextOf(const std::string& element) { return m_Player.Find(element)->GetComponent<Text>()->GetText(); }

  // An arrow drawn along x, turned, points the way of the port from the cell: from the land at 478, 327, Port Merrow
  // (446, 296) lies towards lower x and y, Highcastle (560, 440) towards higher x and y. The path names the row's
  // arrow, with {0} for the row.
  void ExpectArrowsTowardsMerrowAndHighcastle(const std::string& arrow) {
    const auto pointsTo = [&](int row) { return m_Player.Find(Format(arrow, row))->LocalRotation() * kRight; };
    const Vector3 merrow = pointsTo(1);
    EXPECT_LT(merrow.x, 0);
    EXPECT_LT(merrow.y, 0);
    const Vector3 highcastle = pointsTo(2);
    EXPECT_GT(highcastle.x, 0);
    EXPECT_GT(highcastle.y, 0);
  }

  // Where the element stands on the screen, from the bottom left.
  Vector2 Middle(const std::string& element) {
    const Rect shown = m_Player.Shown(element);
    return {shown.x + shown.width / 2, shown.y + shown.height / 2};
  }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
  Ptr<const DataTableSet> m_ClientTables;
  std::optional<TestTables> m_Tables;
};

TEST_F(CellPanelsTest, AResourcePointNamesItsKindLevelReservesAndTheCityLevelItNeeds) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = 4;
  OpenDetail(GridPopupType::ResourceDetail, GridDetailResourceParam{.m_TableId = kIronReef2, .m_Last = 12345});
  m_Player.ExpectText("ResourceDetail/TilteText", "Resource point");
  m_Player.ExpectText("ResourceDetail/ResourceType", "Iron Reef");
  m_Player.ExpectText("ResourceDetail/ResourceLevel", "Level 2");
  // Thousands are counted in K, and what is under a thousand is dropped.
  m_Player.ExpectText("ResourceDetail/ResourceText", "12K");
  m_Player.ExpectText("ResourceDetail/IsMatchText", "Needs city level 5");
}

// At the city level that the reef needs, the note goes.
TEST_F(CellPanelsTest, AResourcePointAtTheCityLevelItNeedsSaysNothingOfIt) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = 5;
  OpenDetail(GridPopupType::ResourceDetail, GridDetailResourceParam{.m_TableId = kIronReef2, .m_Last = 12345});
  m_Player.ExpectText("ResourceDetail/ResourceType", "Iron Reef");
  m_Player.ExpectHidden("ResourceDetail/IsMatchText");
}

// Gathering at the reef is refused a level short of the city level it needs, and sets out at that level.
TEST_F(CellPanelsTest, GatheringAsksForTheCityLevelOfTheResourceAndNoMore) {
  for (const auto& [stage, sailsOut] : {std::pair{4, false}, {5, true}}) {
    SCOPED_TRACE(stage);
    ModelManager::Get<CollegeTech>().CurResearchGroup = stage;
    OpenPopup({.DetailType = GridPopupType::ResourceDetail,
               .m_Pos = {469, 322},
               .m_ContentAreaParam = GridDetailResourceParam{.m_TableId = kIronReef2, .m_Last = 12345}});
    m_Player.Tap("GridPopup/=Gather");
    if (sailsOut) {
      m_Player.WaitOpen("March");
    } else {
      m_Player.ExpectText("Toast/Text", "Gathering here takes a level 5 city.");
    }
  }
}

// The thirtieth monster is the Kraken (a new kind every five levels), the first victory over it is still to be won,
// and its group is fought from research stage 30 / 2 = 15.
// The nine seas of seaarea.txt divide the chart in thirds each way; a cell on a sea's edge, first or last, is that
// sea's, and the next cell over the next sea's.
TEST_F(CellPanelsTest, ACellOnASeasEdgeIsThatSeas) {
  struct Case {
    Vector2Int Cell;
    int Sea;
  };
  for (const auto& [cell, sea] :
       {Case{{0, 0}, 1}, Case{{332, 232}, 1}, Case{{333, 232}, 2}, Case{{332, 233}, 4}, Case{{999, 699}, 9}}) {
    SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
    const auto area = GridPopupFormController::GetDRSeaarea(cell);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->Id, sea);
  }
}

// Two captains of no alliance are not allies: an alliance id of 0 is nobody's.
TEST_F(CellPanelsTest, OnlyAnAllianceOfItsOwnMakesACaptainAnAlly) {
  League& league = ModelManager::Get<League>();
  const int64_t own = league.LeagueId;
  ASSERT_GT(own, 0);
  EXPECT_TRUE(GridPopupFormController::IsSameLeague(own));
  EXPECT_FALSE(GridPopupFormController::IsSameLeague(own + 1));
  SquareArmyInfo::Parameters stranger;
  stranger.Identify(77, own);
  EXPECT_TRUE(stranger.AllyArmy);
  league.LeagueId = 0;
  EXPECT_FALSE(GridPopupFormController::IsSameLeague(0));
  stranger.Identify(77, 0);
  EXPECT_FALSE(stranger.AllyArmy);
  league.LeagueId = own;
}

// A shield guards its city up to the tick before it ends and no longer at that tick, so a march there asks nothing.
TEST_F(CellPanelsTest, AShieldGuardsUntilTheTickThatItEnds) {
  // The check reads the clock itself: only a clock that stands still puts the end at its very tick.
  Clock::StandStill();
  const int64_t now = TimeHelper::ClientTicks();
  for (const auto& [ends, guarded] : {std::pair{now + 1, true}, {now, false}, {now - 1, false}}) {
    EXPECT_EQ(GridPopupFormController::TargetInShield(true, false, ends), guarded) << ends - now;
    EXPECT_EQ(GridPopupFormController::TargetInShield(false, true, ends), guarded) << ends - now;
  }
}

// An attack's cost turns red only when the captain has less action power than it asks: exactly enough is enough.
TEST_F(CellPanelsTest, AnActionCostIsRedOnlyWhenThePowerFallsShortOfIt) {
  constexpr const char* kShort = "#B52B2E";
  for (const auto& [power, colour] : {std::pair{6, "#432B27"}, {5, "#432B27"}, {4, kShort}}) {
    ModelManager::Get<UserActionPower>().ActionPowerValue = power;
    EXPECT_EQ(ActionCostText(5, "#432B27"),
              "Action power: <color=" + std::string(colour) + ">5</color> (you have " + std::to_string(power) + ")");
  }
}

TEST_F(CellPanelsTest, AMonsterBeyondTheResearchSaysWhatItNeedsAndWhatItsFirstDefeatGives) {
  ModelManager::Get<CollegeTech>().CurResearchGroup = 4;
  OpenDetail(GridPopupType::MonsterDetail, GridDetailMonsterParam{30});
  m_Player.ExpectText("ResourceDetail/TilteText", "Monster");
  m_Player.ExpectText("ResourceDetail/MonsterName", "Kraken");
  m_Player.ExpectText("ResourceDetail/MonsterLv", "Level 30");
  m_Player.ExpectText("ResourceDetail/TipText", "First victory");
  m_Player.ExpectText("ResourceDetail/LimitTheChallengeText", "Requires research stage 15.");
}

// A monster whose id, level, place in its group and action cost all differ: the panel names its level and cost, and
// reads its first victory and its gate by its group and place and by its own id. The college stands at 4 and the
// second group's next to beat is the third, this one.
TEST_F(CellPanelsTest, AMonsterIsReadByItsOwnIdLevelGroupAndPlace) {
  AddMonster({{"Id", "42"},
              {"Level", "7"},
              {"Action", "6"},
              {"BattleGroup", "2"},
              {"BattleOrder", "3"},
              {"BattleType", "1"},
              {"BattleLevel", "15"}});
  ModelManager::Get<CollegeTech>().CurResearchGroup = 4;
  ModelManager::Get<UserKillMonsterLimitModel>().On(
      Msg::NsUpdateKillMonsterOrder({.BattleGroup = 2, .BattleOrder = 3}));
  OpenDetail(GridPopupType::MonsterDetail, GridDetailMonsterParam{42});
  m_Player.ExpectText("ResourceDetail/MonsterName", "Kraken");
  m_Player.ExpectText("ResourceDetail/MonsterLv", "Level 7");
  m_Player.ExpectText("ResourceDetail/Condition", "Action power: 6 (*");
  m_Player.ExpectText("ResourceDetail/TipText", "First victory");
  // The first victory's spoils lead with the cut diamond (1051), every later one's with the double fish (1003).
  m_Player.ExpectPicture("ResourceDetail/DroppableLayout/#1/Icon", "*CutDiamondSky*");
  m_Player.ExpectText("ResourceDetail/LimitTheChallengeText", "Requires research stage 15.");
}

// The fleet carries 256 and needs 2560 seconds, a tenth of one for each second: 565 seconds in, it has 56.5 aboard,
// which shows as 56 for the next five seconds; a hundred seconds later it has 66.5.
TEST_F(CellPanelsTest, AGatheringFleetShowsWhatItHasTakenAndWhatIsLeftAndBothMove) {
  const int64_t now = TimeHelper::ClientTicks();
  GridDetailCollecterParam cell{.m_TableId = kFishingGround1, .m_Last = 10000, .m_ArmyWeight = 256};
  cell.m_Army.OwnArmy = cell.m_Army.AllyArmy = true;
  cell.m_Army.StartTime = now - 565 * kTicksPerSecond;
  cell.m_Army.EndTime = now + 1995 * kTicksPerSecond;
  OpenDetail(GridPopupType::CollecterDetail, cell);
  m_Player.ExpectText("ResourceDetail/ResourceType", "Fishing Ground");
  m_Player.ExpectText("ResourceDetail/ResourceLast", "9944");
  // The progress and the time take turns in one place, so they are read whether they show or not.
  EXPECT_EQ(TextOf("ResourceDetail/CanCarryNum"), "Gathered 56 of 256");
  // 1995 seconds are 33 minutes and 15 seconds.
  EXPECT_THAT(TextOf("ResourceDetail/TimeInfo"), StartsWith("Time left: 00:33:1"));

  m_Player.Advance(100);
  m_Player.ExpectText("ResourceDetail/ResourceLast", "9934");
  EXPECT_EQ(TextOf("ResourceDetail/CanCarryNum"), "Gathered 66 of 256");
  EXPECT_THAT(TextOf("ResourceDetail/TimeInfo"), StartsWith("Time left: 00:31:3"));
}

TEST_F(CellPanelsTest, AnotherCaptainsFleetNamesHimHisMightAndHisAlliance) {
  GridDetailCollecterParam cell{.m_TableId = kFishingGround1, .m_Last = 10000, .m_ArmyWeight = 256};
  cell.m_Army.PlayerName = ForeignText("<b>Ann</b>");
  cell.m_Army.LeagueName = ForeignText("Reef");
  cell.m_Army.PlayerForce = 12000;
  OpenDetail(GridPopupType::CollecterDetail, cell);
  m_Player.ExpectText("ResourceDetail/ResourceLast", "10K");
  m_Player.ExpectText("ResourceDetail/PlayerName", "<b>Ann</b>");
  m_Player.ExpectText("ResourceDetail/PlayerForce", "12,000");
  m_Player.ExpectText("ResourceDetail/PlayerLeague", "Reef");
  UIExtension::CloseUIForm(UIFormId::ResourceDetail);
  m_Player.WaitClosed("ResourceDetail");

  cell.m_Army.LeagueName = {};
  OpenDetail(GridPopupType::CollecterDetail, cell);
  m_Player.ExpectText("ResourceDetail/PlayerLeague", "No alliance");
}

// Who holds a cell decides what its pop-up offers: the captain's own fleet is recalled, an ally's is only looked up,
// and a stranger's is scouted, fought or seized. Each case stands apart from the one beside it in only one of the two
// marks, own and ally.
TEST_F(CellPanelsTest, ThePopupOffersWhatTheCellsHolderAllows) {
  enum class Side { Own, Ally, Foreign };
  const auto cellOf = [](GridPopupType kind, Side side, UserData content = {}) {
    GridPopupParameters cell{.DetailType = kind, .m_Pos = {472, 321}, .m_ContentAreaParam = std::move(content)};
    cell.m_Army.OwnArmy = side == Side::Own;
    cell.m_Army.AllyArmy = side != Side::Foreign;
    return cell;
  };
  const GridDetailCollecterParam fish{.m_TableId = kFishingGround1, .m_Last = 100};
  const std::pair<GridPopupParameters, std::string> cases[] = {
      {cellOf(GridPopupType::DefenderDetail, Side::Ally), "Profile"},
      // Waters that are not his territory hold no exercise.
      {cellOf(GridPopupType::DefenderDetail, Side::Own), "Recall"},
      {cellOf(GridPopupType::OccupyDetail, Side::Own), "Recall"},
      {cellOf(GridPopupType::OccupyDetail, Side::Foreign), "Profile Seize"},
      {cellOf(GridPopupType::GrabDetail, Side::Ally), "Profile"},
      {cellOf(GridPopupType::CollecterDetail, Side::Own, fish), "Recall Details"},
      {cellOf(GridPopupType::PlayerCityDetail, Side::Own, GridDetailPlayerParam{}), "Territory City boosts Enter city"},
      {cellOf(GridPopupType::PlayerCityDetail, Side::Own, GridDetailPlayerParam{.m_IsBeingReinforced = true}),
       "Territory City boosts Enter city Reinforcements"},
      {cellOf(GridPopupType::PlayerCityDetail, Side::Foreign, GridDetailPlayerParam{}), "Profile Scout Rally Attack"},
  };
  for (const auto& [cell, captions] : cases) {
    SCOPED_TRACE(captions);
    OpenPopup(cell);
    m_Player.ExpectText("GridPopup/LogicButtonGroup", captions);
  }
}

// A city's record from the server decides its pop-up mark by mark: whose city it is, a fleet of the captain's inside,
// the allies' room, allies on guard in it, and the two shields. Each case sets one mark alone, on Wren's city (whom
// the sandbox plays), and every record's shield ends a tick ago, at a figure that is nobody's id.
TEST_F(CellPanelsTest, ACitysPopupFollowsEachMarkOfItsRecord) {
  constexpr int64_t kWren = 2'000'100;
  constexpr int64_t kAnHour = 36'000'000'000;
  const int64_t me = ModelManager::Get<UserInfo>().UserId;
  const int64_t ours = ModelManager::Get<League>().LeagueId;
  const int64_t now = TimeHelper::ClientTicks();
  ASSERT_GT(ours, 0);
  const auto cityOf = [&](int64_t owner, int64_t league, bool Msg::NsCityGridInfo::*mark) {
    Msg::NsCityGridInfo city({.AoiId = WorldGrid::PosToCellId({472, 319}),
                              .OwnerId = owner,
                              .Level = 13,
                              .BattleForce = 12'345,
                              .VipLevel = 4,
                              .Name = "Wren",
                              .ShieldValidity = now - 1,
                              .LeagueId = league,
                              .Icon = 2});
    if (mark) city.*mark = true;
    return city;
  };
  const auto show = [&](const Msg::NsCityGridInfo& city) {
    UIExtension::CloseUIForm(UIFormId::GridPopup);
    m_Player.WaitClosed("GridPopup");
    WorldActionManager::On(city);
    m_Player.WaitOpen("GridPopup");
    m_Player.Advance(0.5f);
  };
  using City = Msg::NsCityGridInfo;
  const std::pair<City, std::string> cases[] = {
      {cityOf(me, ours, &City::IsReceiveContexReinfore), "Territory City boosts Enter city"},
      {cityOf(me, ours, &City::IsBeingReinforced), "Territory City boosts Enter city Reinforcements"},
      {cityOf(kWren, ours, &City::IsReceiveContexReinfore), "Profile Recall Transport"},
      {cityOf(kWren, ours, &City::IsReinforeRoomOpen), "Profile Reinforce Transport"},
      {cityOf(kWren, ours + 1, &City::IsReinforeRoomOpen), "Profile Scout Rally Attack"},
  };
  for (const auto& [city, captions] : cases) {
    SCOPED_TRACE(captions);
    show(city);
    m_Player.ExpectText("GridPopup/LogicButtonGroup", captions);
  }

  // The allies' room is asked of Wren herself: hers holds 30,000.
  show(cityOf(kWren, ours, &City::IsReinforeRoomOpen));
  m_Player.Tap("GridPopup/=Reinforce");
  m_Player.WaitOpen("ReinforeLeagueInfo");
  m_Player.ExpectText("ReinforeLeagueInfo/progressTex", "0/30000");
  UIExtension::CloseUIForm(UIFormId::ReinforeLeagueInfo);
  m_Player.WaitClosed("ReinforeLeagueInfo");

  // Either shield turns an attack away until it ends; once it has ended the march opens.
  for (const auto& [shield, ends, refused] : {std::tuple{&City::InBirthShield, now + kAnHour, true},
                                              {&City::InWarShield, now + kAnHour, true},
                                              {&City::InBirthShield, now - 1, false}}) {
    SCOPED_TRACE(ends - now);
    City city = cityOf(kWren, ours + 1, shield);
    city.ShieldValidity = ends;
    show(city);
    m_Player.Tap("GridPopup/=Attack");
    if (!refused) {
      m_Player.WaitOpen("March");
      UIExtension::CloseUIForm(UIFormId::March);
      m_Player.WaitClosed("March");
      continue;
    }
    m_Player.ExpectText("Toast/Text", "The fleet is turned away.");
    EXPECT_TRUE(UIExtension::IsOpenOrLoading(UIFormId::GridPopup));
    EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::March));
    m_Player.WaitClosed("Toast", 10);
  }
}

// A city's owner chose his name: a bookmark of the cell is first called by it as he wrote it, tidied of what draws
// nothing.
TEST_F(CellPanelsTest, ACitysOwnerNamesItsBookmarkAsHeWroteIt) {
  WorldActionManager::On(Msg::NsCityGridInfo({.AoiId = WorldGrid::PosToCellId({472, 319}),
                                              .OwnerId = 2'000'100,
                                              .Level = 13,
                                              .Name = "<b>Wren</b>\u200B",
                                              .LeagueName = "BRC",
                                              .LeagueId = ModelManager::Get<League>().LeagueId + 1,
                                              .Icon = 2}));
  m_Player.WaitOpen("GridPopup");
  m_Player.Advance(0.5f);
  m_Player.Tap("GridPopup/WidgetsButtonGroup/#1");
  m_Player.WaitOpen("MapSignInsert");
  EXPECT_EQ(m_Player.Find("MapSignInsert/SignName")->GetComponent<InputField>()->GetText(), "<b>Wren</b>");
}

// An owner whose name draws nothing once tidied (a variation selector, marks alone, a space and a zero-width space) is
// named by his id, where the pop-up and the bookmark would otherwise name nobody; a name that draws stays his.
TEST_F(CellPanelsTest, AnOwnerWhoseNameDrawsNothingIsNamedByHisId) {
  constexpr int64_t kOwner = 2'000'100;
  const int64_t theirs = ModelManager::Get<League>().LeagueId + 1;
  const Vector2Int cell{472, 319};
  const auto reopen = [&] {
    m_Player.WaitOpen("GridPopup");
    m_Player.Advance(0.5f);
  };
  const auto close = [&](const FormId& form, const char* name) {
    UIExtension::CloseUIForm(form);
    m_Player.WaitClosed(name);
  };
  for (const auto& [name, shown] : {std::pair<std::string, std::string>{"\U000E0100", "2000100"},
                                    {"\u0301\u0302", "2000100"},
                                    {" \u200B", "2000100"},
                                    {"Wren", "Wren"}}) {
    SCOPED_TRACE(shown + " for " + ForLog(name));
    WorldActionManager::On(Msg::NsOpenSquareGridInfo(
        {.AoiId = WorldGrid::PosToCellId(cell),
         .CellOwner =
             Msg::PbDeffencer({.UserInfo = Msg::PbGridUserInfo(
                                   {.Id = kOwner, .PlayerName = name, .LeagueId = theirs, .LeagueName = "Reef"})})}));
    reopen();
    m_Player.ExpectText("GridPopup/DescriptionText", "Reef " + shown);
    close(UIFormId::GridPopup, "GridPopup");

    WorldActionManager::On(Msg::NsCityGridInfo(
        {.AoiId = WorldGrid::PosToCellId(cell), .OwnerId = kOwner, .Level = 13, .Name = name, .LeagueId = theirs}));
    reopen();
    m_Player.Tap("GridPopup/WidgetsButtonGroup/#1");
    m_Player.WaitOpen("MapSignInsert");
    EXPECT_EQ(m_Player.Find("MapSignInsert/SignName")->GetComponent<InputField>()->GetText(), shown);
    close(UIFormId::MapSignInsert, "MapSignInsert");
    close(UIFormId::GridPopup, "GridPopup");
  }
}

// About a king city lie its forbidden waters, where nobody settles, and the misty ones beyond, which are open sea.
// Ember Citadel stands at 300, 200: its own cells reach one cell out (its size of 2), the forbidden waters three
// further, the misty four further again. Each ring's last cell and the next ring's first are read, by what the pop-up
// says and offers and by the name a bookmark of the cell is given.
TEST_F(CellPanelsTest, AKingCitysRingsEachSayWhatTheyAre) {
  constexpr const char* kForbidden = "Forbidden waters: nobody may settle here";
  constexpr const char* kOpen = "Occupied waters yield resources";
  struct Case {
    Vector2Int Cell;
    const char* Description;
    const char* Captions;
    const char* Title;
  };
  for (const auto& [cell, description, captions, title] :
       {Case{{301, 199}, "", "Details", "Ember Citadel"}, Case{{302, 200}, kForbidden, "Details", "Ember Citadel"},
        Case{{300, 196}, kForbidden, "Details", "Ember Citadel"},
        Case{{305, 200}, kOpen, "Move city Station", "Ember Citadel"},
        Case{{308, 192}, kOpen, "Move city Station", "Ember Citadel"},
        Case{{309, 200}, kOpen, "Move city Station", "Sea of Embers"}}) {
    SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
    SceneManager::World().Camera().SetLookAtCell(cell, false);
    OpenPopup({.DetailType = GridPopupType::SquareDetail, .m_Pos = cell});
    m_Player.ExpectText("GridPopup/LogicButtonGroup", captions);
    if (*description) {
      m_Player.ExpectText("GridPopup/DescriptionText", description);
    } else {
      m_Player.ExpectHidden("GridPopup/Description");
    }
    m_Player.Tap("GridPopup/WidgetsButtonGroup/#1");
    m_Player.WaitOpen("MapSignInsert");
    m_Player.ExpectText("MapSignInsert/SignName", title);
    UIExtension::CloseUIForm(UIFormId::MapSignInsert);
    m_Player.WaitClosed("MapSignInsert");
  }
  // The forbidden waters' details are a notice of why.
  SceneManager::World().Camera().SetLookAtCell({302, 200}, false);
  OpenPopup({.DetailType = GridPopupType::SquareDetail, .m_Pos = {302, 200}});
  m_Player.Tap("GridPopup/=Details");
  m_Player.WaitOpen("PromptMessage");
}

// Two buttons share an arc of 300 degrees open at the bottom: at 140 and 40 degrees, so the first stands on the left
// and both above the cell. Three stand at 165, 90 and 15.
TEST_F(CellPanelsTest, ThePopupsButtonsStandOnAnArcOverTheCellTheFirstOnTheLeft) {
  OpenPopup({.DetailType = GridPopupType::MonsterDetail,
             .m_Pos = {471, 323},
             .m_ContentAreaParam = GridDetailMonsterParam{1}});
  m_Player.ExpectText("GridPopup/LogicButtonGroup", "Details Attack");
  const Vector2 cell = Middle("GridPopup/LogicButtonGroup");
  const Vector2 first = Middle("GridPopup/LogicButtonGroup/#1");
  const Vector2 second = Middle("GridPopup/LogicButtonGroup/#2");
  EXPECT_LT(first.x, cell.x);
  EXPECT_GT(second.x, cell.x);
  EXPECT_GT(first.y, cell.y);
  EXPECT_GT(second.y, cell.y);
}

// From the land at 478, 327: Port Merrow lies at 446, 296, √(32² + 31²) = 44.5 cells away, Highcastle at 560, 440
// (√(82² + 113²) = 139.6) and Vinhara at 330, 380 (√(148² + 53²) = 157.2); a distance drops its fraction.
TEST_F(CellPanelsTest, LandOffersTheThreeNearestPortsWithTheirDistancesAndArrowsTowardsThem) {
  OpenPopup({.DetailType = GridPopupType::NpcCityRecommend, .m_Pos = {478, 327}});
  m_Player.ExpectText("GridPopup/LogicButtonGroup", "Port Merrow 44 nmi Highcastle 139 nmi Vinhara 157 nmi");
  m_Player.ExpectText("GridPopup/LogicButtonGroup/#1/DistanceText", "44 nmi");
  ExpectArrowsTowardsMerrowAndHighcastle("GridPopup/LogicButtonGroup/#{0}/ArrowImage");
}

// The nearest ports' own form lists the same ports from the same land, its arrows turned the same ways.
TEST_F(CellPanelsTest, TheNearestPortsFormTurnsItsArrowsTowardsThePorts) {
  UIExtension::OpenUIForm(UIFormId::NpcCityRecommend, NpcCityRecommendFormController::Parameters{478, 327});
  m_Player.WaitOpen("NpcCityRecommend");
  m_Player.ExpectText("NpcCityRecommend/ItemList/#2/name", "Highcastle");
  ExpectArrowsTowardsMerrowAndHighcastle("NpcCityRecommend/ItemList/#{0}/icon");
}

// No form shows these panels yet; each is read as its template draws what it was given.
class CellSummaryTest : public CellPanelsTest {
 protected:
  template <class Panel>
  ReferenceCollector& Show(const UserData& value) {
    const Ref<Panel> panel = UIEntityBase::Pop<Panel>(m_Shown, value);
    m_Player.Advance(0.5f);
    EXPECT_TRUE(panel->IsInited());
    return *panel->Object()->template GetComponent<ReferenceCollector>();
  }
  static std::string TextOf(ReferenceCollector& panel, std::string_view key) { return panel.Get<Text>(key)->GetText(); }

  Scope m_Shown;
};

TEST_F(CellSummaryTest, TheDescriptionTerritoryAndCityPanelsShowWhatTheyAreGiven) {
  EXPECT_EQ(TextOf(Show<GridDetailDescriptionInfo>(std::string("Calm waters")), "Description"), "Calm waters");
  EXPECT_EQ(TextOf(Show<GridDetailTerritoryInfo>(12), "Income"), "12/min");
  EXPECT_EQ(TextOf(Show<GridDetailTerritoryInfo>(UserData()), "Income"), "0");

  ReferenceCollector& city = Show<GridDetailPlayerInfo>(GridDetailPlayerParam{
      .m_Level = 12, .m_LeagueId = 5, .m_LeagueName = ForeignText("Reef"), .m_BattlePower = 34567});
  EXPECT_EQ(TextOf(city, "CastleLv"), "Level 12");
  EXPECT_EQ(TextOf(city, "DamageVal"), "34567");
  EXPECT_EQ(TextOf(city, "AllianceVal"), "Reef");
  EXPECT_EQ(TextOf(Show<GridDetailPlayerInfo>(GridDetailPlayerParam{.m_Level = 3}), "AllianceVal"), "None");
}

// The player's own fleet shows the time that its occupation needs; another's waters show their description.
TEST_F(CellSummaryTest, AnOccupationCountsDownForTheOwnFleetAndDescribesAnothersWaters) {
  const int64_t now = TimeHelper::ClientTicks();
  SquareArmyInfo::Parameters own;
  own.OwnArmy = own.AllyArmy = true;
  own.StartTime = now - 15 * kTicksPerSecond;
  own.EndTime = now + 45 * kTicksPerSecond;
  ReferenceCollector& occupation = Show<GridDetailOccupyInfo>(GridDetailOccupyParam{own, "The Reef"});
  EXPECT_TRUE(occupation.Get("TimeDes")->ActiveInHierarchy());
  EXPECT_THAT(TextOf(occupation, "Time"), StartsWith("00:00:4"));
  m_Player.Advance(10);
  EXPECT_THAT(TextOf(occupation, "Time"), StartsWith("00:00:3"));

  ReferenceCollector& foreign =
      Show<GridDetailOccupyInfo>(GridDetailOccupyParam{SquareArmyInfo::Parameters{}, "The Reef"});
  EXPECT_EQ(TextOf(foreign, "Description"), "The Reef");
  EXPECT_FALSE(foreign.Get("TimeDes")->ActiveSelf());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
