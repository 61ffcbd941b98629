#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/grid/WorldGrid.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "panels/params/LeagueParams.h"
#include "panels/support/ScreenFixture.h"
#include "social/alliance/LeagueTabLegion.h"
#include "social/alliance/LegionArmyHeroesFormController.h"
#include "social/alliance/LegionDisplay.h"
#include "social/alliance/LegionFormController.h"
#include "social/alliance/LegionMilitaryDetailsFormController.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/March.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Msg::LegionState;
using Msg::PbLegion;
using Msg::PbLegionArmy;

constexpr int64_t kLaunch = 1'000 * kTicksPerSecond;

TEST(LegionCountDown, PassesFromNothingToWholeAndStopsAtZero) {
  const struct {
    int Latency;
    int64_t Now;
    float Passed;
    int Left;
    bool Over;
  } cases[] = {
      {300, kLaunch, 0, 300, false},
      {300, kLaunch + 75 * kTicksPerSecond, 0.25f, 225, false},
      {300, kLaunch + 299'500 * kTicksPerMillisecond, 299.5f / 300, 0, false},
      {300, kLaunch + 400 * kTicksPerSecond, 1, 0, true},
      // Set to start later than now: nothing has passed, and more than the wait is left.
      {300, kLaunch - 60 * kTicksPerSecond, 0, 360, false},
      // No wait at all.
      {0, kLaunch + kTicksPerSecond, 0, 0, true},
  };
  for (const auto& [latency, now, passed, left, over] : cases) {
    const LegionDisplay::CountDown countDown = LegionDisplay::CountDownAt(kLaunch, latency, now);
    EXPECT_FLOAT_EQ(countDown.Passed, passed) << latency << " " << now;
    EXPECT_EQ(countDown.SecondsLeft, left) << latency << " " << now;
    EXPECT_EQ(countDown.Over, over) << latency << " " << now;
  }
}

TEST(LegionMilitaryDetails, GivesEachKindItsShareOfTheRallysSoldiers) {
  EXPECT_EQ(LegionMilitaryDetailsFormController::Proportion(250, 1000), "25.00%");
  EXPECT_EQ(LegionMilitaryDetailsFormController::Proportion(1, 3), "33.33%");
  EXPECT_EQ(LegionMilitaryDetailsFormController::Proportion(250, 0), "");
}

class RallyScreenTest : public ScreenFixture {
 protected:
  int64_t Me() { return Get<UserInfo>().UserId; }
  PbLegion Rally(int64_t id, int64_t commander, std::vector<int64_t> members, int secondsLeft) {
    PbLegion legion({.Id = id,
                     .LaunchTime = ClientCoreTimeHelper::ClientTicks(),
                     .Latency = secondsLeft,
                     .Commander = commander,
                     .CommanderAvatar = 1,
                     .ArmiesLimit = 3,
                     .TargetCreep = 1});
    for (const int64_t member : members) legion.Armies.push_back(PbLegionArmy({.UserId = member, .UserAvatar = 1}));
    return legion;
  }
};

// A rally's bar fills with the share of its wait that has gone: 150 of 300 seconds is half, in its window and on the
// war page alike.
TEST_F(RallyScreenTest, ARallysBarFillsWithTheShareOfItsWaitGone) {
  PbLegion legion = Rally(9, Me() + 1, {Me() + 1}, 300);
  legion.LaunchTime -= 150 * kTicksPerSecond;
  Open(UIFormId::Legion, legion);
  m_Player.ExpectFill("Legion/Deadline", 50);
  UIExtension::CloseUIForm(UIFormId::Legion);
  m_Player.WaitClosed("Legion");

  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::War});
  Server(
      Format("push Msg.NsLegionAssembled legion {{ id: 9 commander: {0} commanderAvatar: 1 launchTime: {1} "
             "latency: 300 targetCreep: 1 armies {{ userId: {0} userAvatar: 1 }} }}",
             Me() + 1, legion.LaunchTime));
  m_Player.ExpectFill("LeagueMain/LegionContainer/#1/Deadline", 50);
}

// A rally against a captain shows him by his name and his own head; the rally's monster row, left at 1, is not his.
TEST_F(RallyScreenTest, ARallyAgainstACaptainShowsHisNameAndHead) {
  PbLegion legion = Rally(7, Me() + 1, {Me() + 1}, 300);
  legion.TargetPlayer = Me() + 2;
  legion.TargetName = "Stormwick";
  legion.TargetAvatar = 3;
  Open(UIFormId::Legion, legion);
  m_Player.ExpectText("Legion/EnemyName", "Stormwick");
  m_Player.ExpectPicture("Legion/EnemyAvatar", "*/SlgLordHead/BeardSlateMedal192.png");
}

TEST_F(RallyScreenTest, TheDetailsListFleetsByCaptainsAndSoldiersByLevelThenType) {
  PbLegion legion;
  legion.Armies = {PbLegionArmy({.UserId = 9, .Heroes = {1}, .Soldiers = {101, 205}, .SoldierCounts = {100, 50}}),
                   PbLegionArmy({.UserId = 3, .Heroes = {2}, .Soldiers = {101, 305}, .SoldierCounts = {250, 10}}),
                   PbLegionArmy({.UserId = 5, .Heroes = {3, 4}, .Soldiers = {102}, .SoldierCounts = {7}})};
  const auto armies = LegionMilitaryDetailsFormController::SortedArmies(legion);
  std::vector<int64_t> owners;
  for (const PbLegionArmy& army : armies) owners.push_back(army.UserId);
  EXPECT_EQ(owners, (std::vector<int64_t>{5, 3, 9}));

  // Soldier rows are type * 100 + level.
  EXPECT_EQ(LegionMilitaryDetailsFormController::SoldierTotals(armies),
            (std::vector<std::pair<int, int>>{{205, 50}, {305, 10}, {102, 7}, {101, 350}}));
  // A fleet that lists a soldier without its count adds only the soldiers it counts.
  const std::vector<PbLegionArmy> uncounted = {
      PbLegionArmy({.UserId = 9, .Soldiers = {101, 205}, .SoldierCounts = {100}})};
  EXPECT_EQ(LegionMilitaryDetailsFormController::SoldierTotals(uncounted),
            (std::vector<std::pair<int, int>>{{101, 100}}));
}

// A fleet's soldiers drop down under its place, kind by kind, and the details add up each kind over every fleet with
// its share of the rally's 1700 soldiers. Wren brings 700 level-1 swordsmen (101) and 500 level-1 musketeers (201) with
// two captains; Bellamy 300 swordsmen and 200 level-2 grenadiers (302). The higher level comes first, then the type:
// 200 / 1700 = 11.76%, 1000 / 1700 = 58.82%, 500 / 1700 = 29.41%.
TEST_F(RallyScreenTest, TheSoldiersOfAFleetAndOfTheWholeRallyShowKindByKind) {
  Open(UIFormId::Legion, LegionFormController::Sample());
  m_Player.Tap("Legion/ArmyContainer/#1/Handler");
  const struct {
    const char* Name;
    const char* Level;
    const char* Count;
  } fleet[] = {{"Swordsmen", "Level 1", "700"}, {"Musketeers", "Level 1", "500"}};
  for (int line = 1; const auto& [name, level, count] : fleet) {
    const std::string at = Format("Legion/ArmyContainer/#1/DropDown/#{0}/", line++);
    m_Player.ExpectText(at + "Name", name);
    m_Player.ExpectText(at + "Level", level);
    m_Player.ExpectText(at + "Count", count);
  }
  m_Player.ExpectText("Legion/ArmyContainer/#1/HeroesCount", "Captains: 2");

  Open(UIFormId::LegionMilitaryDetails, LegionMilitaryDetailsFormController::Sample());
  m_Player.Tap("LegionMilitaryDetails/SoliderTab");
  m_Player.ExpectRows("LegionMilitaryDetails/SoldiersContent", 3);
  const struct {
    const char* Name;
    const char* Level;
    const char* Count;
    const char* Share;
  } rally[] = {{"Grenadiers", "Level 2", "200", "11.76%"},
               {"Swordsmen", "Level 1", "1000", "58.82%"},
               {"Musketeers", "Level 1", "500", "29.41%"}};
  for (int row = 1; const auto& [name, level, count, share] : rally) {
    const std::string at = Format("LegionMilitaryDetails/SoldiersContent/#{0}/", row++);
    m_Player.ExpectText(at + "Name", name);
    m_Player.ExpectText(at + "Lever", level);
    m_Player.ExpectText(at + "Count", count);
    m_Player.ExpectText(at + "Proportion", share);
  }
}

// A fleet that lists more kinds of soldier than counts shows the kinds that have a count, and says how far the two
// lists are apart.
TEST_F(RallyScreenTest, AFleetWithASoldierMissingItsCountShowsTheRest) {
  m_Errors.Allow("A rally's fleet lists 3 soldiers and 2 counts");
  const int64_t other = Me() + 1;
  PbLegion legion = Rally(7, other, {other}, 300);
  legion.Armies[0].Soldiers = {101, 201, 302};
  legion.Armies[0].SoldierCounts = {700, 500};
  Open(UIFormId::Legion, legion);
  m_Player.Tap("Legion/ArmyContainer/#1/Handler");
  m_Player.ExpectText("Legion/ArmyContainer/#1/DropDown/#2/Name", "Musketeers");
  m_Player.ExpectText("Legion/ArmyContainer/#1/DropDown/#2/Count", "500");
  // The fleet's two lines and its buttons.
  m_Player.ExpectRows("Legion/ArmyContainer/#1/DropDown", 3);
}

TEST_F(RallyScreenTest, ListsOwnRalliesThenJoinedOnesThenTheSoonestToSetOut) {
  const int64_t other = Me() + 1;
  const PbLegion own = Rally(1, Me(), {Me()}, 900);
  const PbLegion joined = Rally(2, other, {other, Me()}, 600);
  const PbLegion soon = Rally(3, other, {other}, 60);
  const PbLegion late = Rally(4, other, {other}, 1200);
  PbLegion over = Rally(5, other, {other}, 1200);
  over.LaunchTime -= 1300 * kTicksPerSecond;
  // A wait that runs out this very tick is over as much as one long gone: the two keep their order.
  const PbLegion due = Rally(6, other, {other}, 0);

  std::vector<PbLegion> legions = {late, soon, joined, due, over, own};
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  std::ranges::stable_sort(
      legions, [now](const PbLegion& a, const PbLegion& b) { return LeagueTabLegion::ListedBefore(a, b, now); });
  std::vector<int64_t> ids;
  for (const PbLegion& legion : legions) ids.push_back(legion.Id);
  EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 6, 5, 3, 4}));
}

TEST_F(RallyScreenTest, TheLeftButtonOffersWhatThePlayerMayDoWithTheRally) {
  using Action = LegionFormController::LeftAction;
  const int64_t other = Me() + 1;
  const struct {
    int64_t Commander;
    bool Joined;
    LegionState State;
    Action Offered;
    std::string Label;
    bool Enabled;
  } cases[] = {
      {other, true, LegionState::Assembling, Action::Recall, "ui.legion.recall", true},
      {other, false, LegionState::Assembling, Action::Join, "ui.legion.join", true},
      {other, false, LegionState::Marching, Action::Join, "ui.legion.join", false},
      {other, true, LegionState::Recalled, Action::Recall, "ui.legion.recall", false},
      {Me(), true, LegionState::Assembling, Action::Disband, "ui.legion.disband", true},
      {Me(), true, LegionState::Marching, Action::RecallRally, "ui.legion.recall", true},
      {Me(), true, LegionState::Recalled, Action::None, "ui.legion.recall", false},
  };
  for (const auto& [commander, joined, state, offered, label, enabled] : cases) {
    PbLegion legion = Rally(1, commander, joined ? std::vector{other, Me()} : std::vector{other}, 300);
    legion.State = state;
    const auto button = LegionFormController::LeftButtonFor(legion);
    EXPECT_EQ(button.Action, offered) << label << " " << static_cast<int>(state);
    EXPECT_EQ(button.Label, label);
    EXPECT_EQ(button.Enabled, enabled) << label << " " << static_cast<int>(state);
  }
}

// A captain joins from the first research group on, a newcomer's among them; one with none is sent to the college.
TEST_F(RallyScreenTest, JoiningARallyNeedsTheFirstResearchGroup) {
  const int64_t other = Me() + 1;
  PbLegion legion = Rally(7, other, {other}, 300);
  legion.State = LegionState::Assembling;
  // Gathering a few cells off the harbour, where a fleet can sail to.
  legion.Origin = WorldGrid::PosToCellId({474, 324});
  const struct {
    int Group;
    FormId Opens;
    const char* Name;
  } cases[] = {{1, UIFormId::March, "March"}, {0, UIFormId::Confirm, "Confirm"}};
  for (const auto& [group, opens, name] : cases) {
    Get<CollegeTech>().CurResearchGroup = group;
    Open(UIFormId::Legion, legion);
    m_Player.Tap("Legion/ButtonLeft");
    m_Player.WaitOpen(name);
    UIExtension::CloseUIForm(opens);
    UIExtension::CloseUIForm(UIFormId::Legion);
    m_Player.WaitClosed("Legion");
  }
}

TEST_F(RallyScreenTest, TheWindowFollowsItsOwnRallyOnlyAndClosesWhenItIsDisbanded) {
  const int64_t other = Me() + 1;
  Open(UIFormId::Legion, Rally(7, other, {other}, 300));
  m_Player.ExpectText("Legion/ButtonLeftText", "Join");
  // One fleet of a limit of three: two free places and the locked one.
  EXPECT_EQ(LegionFormController::SlotsFor(Rally(7, other, {other}, 300)).Total(), 4);
  EXPECT_EQ(LegionFormController::SlotsFor(Rally(7, other, {other, 2, 3, 4}, 300)).Total(), 5);

  Server(Format("push Msg.NsLegionUpdated legion {{ id: 8 commander: {0} armies {{ userId: {1} userAvatar: 1 }} }}",
                other, Me()));
  m_Player.ExpectText("Legion/ButtonLeftText", "Join");
  Server(
      Format("push Msg.NsLegionUpdated legion {{ id: 7 commander: {0} commanderAvatar: 1 armiesLimit: 3 "
             "targetCreep: 1 armies {{ userId: {0} userAvatar: 1 }} armies {{ userId: {1} userAvatar: 1 }} }}",
             other, Me()));
  m_Player.ExpectText("Legion/ButtonLeftText", "Recall");
  Server("push Msg.NsLegionDisbanded legionId: 8");
  EXPECT_TRUE(IsOpen(UIFormId::Legion));
  Server("push Msg.NsLegionDisbanded legionId: 7");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::Legion));
}

// The page follows the rally messages: a second word of the same rally adds nothing, and a rally that sets out leaves.
TEST_F(RallyScreenTest, TheWarPageListsEachGatheringRallyOnce) {
  Open(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::War});
  m_Player.ExpectVisible("LeagueMain/NoLegions");
  const std::string rally = Format(
      "legion {{ id: 9 commander: {0} commanderName: \"<b>Wren</b>\" commanderAvatar: 1 latency: 300 targetCreep: 1 "
      "soldiersCount: 1200 soldiersLimit: 5000 armies {{ userId: {0} userAvatar: 1 }} }}",
      Me() + 1);
  Server("push Msg.NsLegionAssembled " + rally);
  Server("push Msg.NsLegionAssembled " + rally);
  m_Player.ExpectText("LeagueMain/LegionContainer/#1/AllianceName", "<b>Wren</b>");
  m_Player.ExpectText("LeagueMain/LegionContainer/#1/AllianceTroops", "1200/5000");
  // One row for the rally.
  m_Player.ExpectRows("LeagueMain/LegionContainer", 1);
  Server("push Msg.NsLegionUpdated " + rally.substr(0, rally.size() - 1) + " state: Marching }");
  m_Player.ExpectVisible("LeagueMain/NoLegions");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
