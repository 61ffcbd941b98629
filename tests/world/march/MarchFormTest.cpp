// The forms of a march in the whole client, for what no journey can reach.
#include <gmock/gmock.h>

#include <regex>

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/widgets/CommonButton.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/scene/SceneManager.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/heroes/Staff.h"
#include "models/league/LegionModel.h"
#include "models/player/UserAttr.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "panels/army/MarchHooks.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/March.h"
#include "world/march/ArmyDetailFormController.h"
#include "world/march/SoldierChoice.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class MarchFormTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("Loading", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(2);
  }
  void TearDown() override { m_Errors.Check(); }

  void Open(Msg::EMarchCommand command, bool reachable = true, UserData destination = {}) {
    const auto onConfirm = [this](int staff, const OrderedMap<int, int>& soldiers) {
      m_Staff = staff;
      m_Sent = 0;
      m_Kinds.clear();
      for (const auto& [id, count] : soldiers) {
        m_Sent += count;
        if (count > 0) m_Kinds.push_back(id);
      }
    };
    UIExtension::OpenUIForm(UIFormId::March, MarchFormControllerParameters{.Command = command,
                                                                           .DestinationInfo = std::move(destination),
                                                                           .Reachable = reachable,
                                                                           .TotalLength = 10,
                                                                           .OnConfirm = onConfirm});
    m_Player.WaitOpen("March");
  }
  static std::vector<std::string> FormTexts() {
    std::vector<std::string> texts;
    const auto form = UIExtension::GetUIFormByTableId(UIFormId::March);
    for (const auto& text : form->Object()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
  }
  void Confirm() {
    m_Player.Tap("March/Confirm");
    m_Player.WaitClosed("March");
  }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
  int m_Staff = -1;
  int m_Sent = -1;
  std::vector<int> m_Kinds;
};

TEST_F(MarchFormTest, ASmallerFleetTakesNoMoreThanItHolds) {
  m_Client.ServerCommand("soldiers 101 900000 0");
  m_Player.Advance(1);
  // Hero 3 alone commands 400 (herolevelup.txt), far fewer than the first fleet's heroes.
  ModelManager::Get<Staff>().GetTeam(1)->Heroes = {3};
  const int holds = ModelManager::Get<UserAttr>().GetMaxArmySoldierCount() + 400;
  Open(Msg::EMarchCommand::Siege);
  EXPECT_THAT(FormTexts(), Contains(HasSubstr("Sailing time")));
  Confirm();
  EXPECT_GT(m_Sent, holds);

  Open(Msg::EMarchCommand::Siege);
  m_Player.Tap("March/FleetTab2");
  m_Player.ExpectText("March/SelectedArmyCount", std::to_string(holds));
  Confirm();
  EXPECT_EQ(m_Staff, 1);
  EXPECT_EQ(m_Sent, holds);
}

// A fleet that the research opened has no hero and no ship yet, and the sea takes none without both: the muster
// says what is missing, and names the room where it is chosen by that room's title, and sends nothing.
TEST_F(MarchFormTest, AFleetWithoutAHeroOrAShipSaysWhereToFindOneAndStaysInPort) {
  const auto fleet = ModelManager::Get<Staff>().GetTeam(1);
  const auto [heroes, ship] = std::pair{fleet->Heroes, fleet->ShipId};
  struct Case {
    bool Hero;
    bool Ship;
    const char* Says;
  };
  for (const Case& missing : {Case{false, true, "No hero aboard. Choose one in Fleets, in the harbour."},
                              Case{true, false, "No ship yet. Choose one in Fleets, in the harbour."}}) {
    SCOPED_TRACE(missing.Says);
    fleet->Heroes = missing.Hero ? heroes : std::vector<int>{};
    fleet->ShipId = missing.Ship ? ship : 0;
    Open(Msg::EMarchCommand::Siege);
    m_Player.Tap("March/FleetTab2");
    m_Player.ExpectText("March/AttrInfo/#1", missing.Says);
    m_Player.Tap("March/Confirm");
    m_Player.ExpectText("Toast/Text", missing.Says);
    EXPECT_TRUE(m_Player.Find("March"));
    EXPECT_EQ(m_Staff, -1);
    UIExtension::CloseUIForm(UIFormId::March);
    m_Player.WaitClosed("March");
  }
}

// A fleet holds the captain's own number and the command of each of its heroes, by the hero's level and his card's
// rarity: hero 3, of the third rarity, commands 400 at the veteran's level 10 (herolevelup.txt). His id, his level
// and his rarity all differ from those of hero 10, so that a hero looked up by his level, or a level by his id, shows.
TEST_F(MarchFormTest, AHeroAddsTheCommandOfHisLevelAndRarity) {
  ModelManager::Get<Staff>().GetTeam(1)->Heroes = {3};
  const int withoutHeroes = ModelManager::Get<UserAttr>().GetMaxArmySoldierCount();
  Open(Msg::EMarchCommand::Siege);
  m_Player.Tap("March/FleetTab2");
  m_Player.ExpectText("March/MaximumArmyCount", "/" + std::to_string(withoutHeroes + 400));
}

// An attack sails with the soldiers chosen, and not with none: cleared, the choice leaves the button unusable.
TEST_F(MarchFormTest, AnAttackWithNoSoldiersChosenCannotSail) {
  const auto usable = [this] { return m_Player.Find("March/Confirm")->FindComponent<Selectable>()->IsUsable(); };
  Open(Msg::EMarchCommand::Siege);
  EXPECT_TRUE(usable());
  m_Player.Tap("March/QuickSelect");
  m_Player.ExpectText("March/SelectedArmyCount", "0");
  EXPECT_FALSE(usable());
}

// What the fleet brings back out of what it can carry, and what an attack costs beside what the player has.
TEST_F(MarchFormTest, TheSummaryNamesTheShareOfTheLoadAndTheCostOfAnAttack) {
  m_Client.ServerCommand("soldiers 101 900000 0");
  m_Player.Advance(1);
  Open(Msg::EMarchCommand::Collect, true, UserData(10));
  EXPECT_THAT(FormTexts(), Contains(testing::MatchesRegex("Load: 10/[0-9]+[0-9][0-9]")));
  m_Player.Back();
  m_Player.WaitClosed("March");
  Open(Msg::EMarchCommand::Killmonster, true, UserData(1));
  EXPECT_THAT(FormTexts(), Contains(testing::MatchesRegex(R"(Action power: 5 \(you have [0-9]+\))")));
}

// Each kind of soldier carries its own load (soldier.txt) plus the research's extra for its kind, times its kind's
// rate: a hundred of one kind alone, with a different extra and rate for each kind, so that a kind given another's
// bonus, or none, loads otherwise.
TEST_F(MarchFormTest, EachKindCarriesWithItsOwnBonus) {
  using enum EPlayerAttr;
  m_Client.ServerCommand(
      Format("push Msg.NsSyncUserAttr attrs {{ type: {0} num: 1 }} attrs {{ type: {1} num: 250 }} "
             "attrs {{ type: {2} num: 2 }} attrs {{ type: {3} num: 500 }} "
             "attrs {{ type: {4} num: 3 }} attrs {{ type: {5} num: 750 }} "
             "attrs {{ type: {6} num: 4 }} attrs {{ type: {7} num: 0 }}",
             EnumValue(PA_SwordManCarry), EnumValue(PA_SwordManCarryRate), EnumValue(PA_GunnerCarry),
             EnumValue(PA_GunnerCarryRate), EnumValue(PA_GrenadierCarry), EnumValue(PA_GrenadierCarryRate),
             EnumValue(PA_CannonCarry), EnumValue(PA_CannonCarryRate)));
  struct Case {
    int Soldier;
    const char* Load;
  };
  // 1.25 x 100 x (12 + 1), 1.5 x 100 x (10 + 2), 1.75 x 100 x (14 + 3), 1 x 100 x (22 + 4).
  for (const auto& [soldier, load] :
       {Case{101, "Load: 1625"}, Case{201, "Load: 1800"}, Case{301, "Load: 2975"}, Case{401, "Load: 2600"}}) {
    for (int type = 1; type <= 4; ++type) {
      for (int level = 1; level <= 5; ++level) m_Client.ServerCommand(Format("soldiers {0}0{1} 0 0", type, level));
    }
    m_Client.ServerCommand(Format("soldiers {0} 100 0", soldier));
    m_Player.Advance(1);
    Open(Msg::EMarchCommand::Siege);
    EXPECT_THAT(FormTexts(), Contains(std::string(load))) << soldier;
    // The kinds the barracks hold none of are no rows to choose from.
    m_Player.ExpectRows("March/ArmyContent", 1);
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
}

// The summary adds the fleet's speed bonus, the general one and that of the order's own kind, and names none while
// there is none: 10% for every voyage, 5% more against a city, 2% more against a monster, and an NPC port takes the
// general one alone.
TEST_F(MarchFormTest, TheSpeedBonusAddsTheOrdersOwnAndShowsOnlyWhileThereIsOne) {
  using enum EPlayerAttr;
  const auto bonuses = [this](int general, int city, int monster) {
    m_Client.ServerCommand(
        Format("push Msg.NsSyncUserAttr attrs {{ type: {0} num: {1} }} "
               "attrs {{ type: {2} num: {3} }} attrs {{ type: {4} num: {5} }}",
               EnumValue(PA_MarchSpeedUp), general, EnumValue(PA_AttackCityMarchSpeedUp), city,
               EnumValue(PA_MonsterMarchSpeedUp), monster));
    m_Player.Advance(1);
  };
  const auto bonusLines = [] {
    std::vector<std::string> lines;
    for (const std::string& text : FormTexts()) {
      if (text.starts_with("Speed bonus")) lines.push_back(text);
    }
    return lines;
  };
  bonuses(100, 50, 20);
  for (const auto& [command, line] : {std::pair{Msg::EMarchCommand::Siege, "Speed bonus: +15.00%"},
                                      {Msg::EMarchCommand::Killmonster, "Speed bonus: +12.00%"},
                                      {Msg::EMarchCommand::Enter, "Speed bonus: +10.00%"}}) {
    Open(command, true, UserData(1));
    EXPECT_THAT(bonusLines(), testing::ElementsAre(line));
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
  bonuses(0, 0, 0);
  Open(Msg::EMarchCommand::Siege);
  EXPECT_THAT(bonusLines(), testing::IsEmpty());
}

// The veteran's own bonuses: his research's tenth, his Petrel's three hundredths and his cable's 26 thousandths for
// every voyage, and each order's own on top of them, a different share for each (a fiftieth for a hunt, up to seven
// hundredths for a siege, and the ships of his other fleets: the Harrier's three twentieths for a hunt, the Sea Wolf's
// tenth for a grab), so that an order given another's reads otherwise. A rally sails with its kind's bonus, and a
// reinforcement with the general one alone.
TEST_F(MarchFormTest, EachOrderSailsWithTheVeteransBonusForItsKind) {
  using Msg::EMarchCommand;
  const std::pair<EMarchCommand, const char*> cases[] = {
      {EMarchCommand::Collect, "Speed bonus: +20.60%"},       {EMarchCommand::Killmonster, "Speed bonus: +32.60%"},
      {EMarchCommand::Occupy, "Speed bonus: +18.60%"},        {EMarchCommand::Defend, "Speed bonus: +19.60%"},
      {EMarchCommand::Grab, "Speed bonus: +31.60%"},          {EMarchCommand::Siege, "Speed bonus: +22.60%"},
      {EMarchCommand::Assemble2Gank, "Speed bonus: +22.60%"}, {EMarchCommand::Assemble2Farm, "Speed bonus: +32.60%"},
      {EMarchCommand::Reinforce, "Speed bonus: +15.60%"},
  };
  for (const auto& [command, line] : cases) {
    SCOPED_TRACE(EnumName(command));
    Open(command, true, UserData(1));
    EXPECT_THAT(FormTexts(), Contains(std::string(line)));
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
}

// The quick choice follows the rule picked from its list, with more soldiers of two kinds than the fleet holds and
// none of any other: the fastest are the second sabres (speed 0.22 against 0.16 in soldier.txt), the most load the
// first gunners (22 against 14), the highest level the sabres again (2 against 1), and an even spread takes both.
TEST_F(MarchFormTest, TheQuickChoiceFollowsTheRulePickedFromItsList) {
  for (int type = 1; type <= 4; ++type) {
    for (int level = 1; level <= 5; ++level) m_Client.ServerCommand(Format("soldiers {0}0{1} 0 0", type, level));
  }
  m_Client.ServerCommand("soldiers 102 900000 0");
  m_Client.ServerCommand("soldiers 401 900000 0");
  m_Player.Advance(1);
  const auto sail = [this](SoldierChoice::Rule rule) {
    Open(Msg::EMarchCommand::Siege);
    m_Player.Find("March/QuickSelectType")->GetComponent<Dropdown>()->SetValue(static_cast<int>(rule));
    Confirm();
    return m_Kinds;
  };
  EXPECT_THAT(sail(SoldierChoice::Rule::Fastest), testing::ElementsAre(102));
  EXPECT_THAT(sail(SoldierChoice::Rule::MostLoad), testing::ElementsAre(401));
  EXPECT_THAT(sail(SoldierChoice::Rule::HighestLevel), testing::ElementsAre(102));
  EXPECT_THAT(sail(SoldierChoice::Rule::EvenSpread), testing::ElementsAre(102, 401));
}

// Short of soldiers at sea, the barracks' button takes the player home to train them.
TEST_F(MarchFormTest, TheBarracksButtonGoesHomeFromTheSea) {
  SceneManager::LeaveCity();
  m_Player.Advance(3);
  ASSERT_EQ(SceneManager::SceneType(), GameSceneType::World);
  Open(Msg::EMarchCommand::Siege);
  m_Player.Tap("March/GoBarracks");
  m_Player.WaitClosed("March");
  m_Player.Advance(3);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::City);
}

// The forecast against a monster turns at its two thresholds: the reef crab of monsterslg.txt (row 1) is an even match
// from 26 might and beaten with ease above 52, and a sabre is worth one. Each is played one soldier either side.
TEST_F(MarchFormTest, TheForecastTurnsAtTheMonstersThresholds) {
  for (int type = 1; type <= 4; ++type) {
    for (int level = 1; level <= 5; ++level) m_Client.ServerCommand(Format("soldiers {0}0{1} 0 0", type, level));
  }
  const auto crab = TableMgr::GetDataRow<DRMonsterslg>(1);
  ASSERT_TRUE(crab);
  const std::pair<int, const char*> cases[] = {
      {25, "*far stronger*"}, {26, "*even match*"}, {52, "*even match*"}, {53, "*win with ease*"}};
  for (const auto& [sabres, forecast] : cases) {
    m_Client.ServerCommand(Format("soldiers 101 {0} 0", sabres));
    m_Player.Advance(1);
    UIExtension::OpenUIForm(UIFormId::March, MarchFormControllerParameters{.Command = Msg::EMarchCommand::Killmonster,
                                                                           .DestinationInfo = UserData(1),
                                                                           .Reachable = true,
                                                                           .TotalLength = 10,
                                                                           .DRMonster = crab});
    m_Player.WaitOpen("March");
    m_Player.ExpectText("March/Foresee", forecast);
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
}

// With every fleet at sea the quick choice has no room; a fleet that comes home while the form stands open is filled.
TEST_F(MarchFormTest, AFleetThatComesHomeIsFilledByTheQuickChoice) {
  Staff& staff = ModelManager::Get<Staff>();
  for (int team = 0; team < staff.TeamCount; ++team) staff.GetTeam(team)->Lock();
  Open(Msg::EMarchCommand::Siege);
  m_Player.ExpectText("March/SelectedArmyCount", "0");
  for (int team = 0; team < staff.TeamCount; ++team) staff.GetTeam(team)->Unlock();
  StaffUpdatEvent::Fire();
  m_Player.Advance(0.2f);
  EXPECT_NE(m_Player.Find("March/SelectedArmyCount")->GetComponent<Text>()->GetText(), "0");
}

TEST_F(MarchFormTest, ItOpensOnAFleetInPortWhileTheLastOneIsAtSea) {
  Staff& staff = ModelManager::Get<Staff>();
  staff.GetTeam(0)->Lock();
  Open(Msg::EMarchCommand::Siege);
  Confirm();
  EXPECT_EQ(m_Staff, 1);

  for (int team = 0; team < staff.TeamCount; ++team) staff.GetTeam(team)->Lock();
  Open(Msg::EMarchCommand::Siege);
  EXPECT_THAT(FormTexts(), Contains("This fleet is already at sea."));
  m_Player.Back();
}

TEST_F(MarchFormTest, ScoutsNeedGoldAndAWayButNoSoldiers) {
  Open(Msg::EMarchCommand::Siege, false);
  m_Player.Tap("March/Confirm");
  m_Player.Back();

  m_Client.ServerCommand("money MtGold 0");
  Open(Msg::EMarchCommand::Scout);
  EXPECT_THAT(FormTexts(), Not(Contains(HasSubstr("Sailing time")))) << "a scout's time is the server's to know";
  // ScoutGold of constant.txt, in red while the gold is short.
  m_Player.ExpectText("March/GoldCostNum", "100");
  m_Player.ExpectText("March/UnnecessaryArmyDes", "Scouts sail without soldiers.");
  m_Player.Tap("March/Confirm");
  EXPECT_EQ(m_Sent, -1);

  m_Client.ServerCommand("money MtGold 100000");
  m_Player.Advance(1);
  Confirm();
  EXPECT_EQ(m_Sent, 0);
}

// The scouts' price reads red from one gold short of it, and in the label's own colour once it is in hand.
TEST_F(MarchFormTest, TheScoutsPriceIsRedOnlyWhileTheGoldIsShort) {
  for (const auto& [gold, colour] : {std::pair{99, "#FF0000"}, {100, "#9A8865"}}) {
    SCOPED_TRACE(gold);
    m_Client.ServerCommand(Format("money MtGold {0}", gold));
    m_Player.Advance(1);
    Open(Msg::EMarchCommand::Scout);
    m_Player.ExpectText("March/GoldCostNum", "100");
    m_Player.ExpectTint("March/GoldCostNum", colour);
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
}

// A fleet that joins a rally is asked first only when the rally sets out before it can arrive: a wait exactly as
// long as the voyage that the form shows sails at once, a second less asks, naming the wait.
TEST_F(MarchFormTest, JoiningARallyAsksOnlyWhenItsWaitEndsBeforeTheFleetArrives) {
  constexpr int64_t kRally = 77;
  m_Client.ServerCommand("soldiers 101 300 0");
  m_Client.ServerCommand(Format("push Msg.NsSyncLegion legions {{ id: {0} }}", kRally));
  m_Player.Advance(1);
  const auto rally = ModelManager::Get<LegionModel>().GetLegion(kRally);
  ASSERT_TRUE(rally);
  for (const int shorter : {0, 1}) {
    SCOPED_TRACE(shorter);
    m_Staff = -1;
    Open(Msg::EMarchCommand::Assemble2Gank, true, UserData(kRally));
    std::smatch time;
    int voyage = 0;
    for (const std::string& text : FormTexts()) {
      if (std::regex_search(text, time, std::regex(R"(Sailing time: 00:(\d\d):(\d\d))"))) {
        voyage = std::stoi(time[1]) * 60 + std::stoi(time[2]);
      }
    }
    ASSERT_GT(voyage, 1);
    rally->Latency = voyage - shorter;
    rally->LaunchTime = Clock::Now().Ticks();
    m_Player.Tap("March/Confirm");
    if (shorter == 0) {
      m_Player.WaitClosed("March");
      EXPECT_NE(m_Staff, -1);
      continue;
    }
    m_Player.WaitOpen("Confirm");
    m_Player.ExpectText("Confirm/Description",
                        Format("The rally sets out in 00:{0:D2}:{1:D2}, before your fleet can arrive.*",
                               (voyage - 1) / 60, (voyage - 1) % 60));
    EXPECT_EQ(m_Staff, -1);
    m_Player.Tap("Confirm/Cancel");
    m_Player.Back();
    m_Player.WaitClosed("March");
  }
}

// A fleet that lies in an NPC port sails on to the next with the crew it has, which the form shows in place of the
// garrison's sliders: one soldier is a crew, and a kind of none is no row. A fleet whose every kind is down to none
// has no crew and shows the empty panel.
TEST_F(MarchFormTest, AFleetInPortSailsOnWithEvenASingleSoldier) {
  UserArmyQueue& queue = *CLientCoreModelManager::Get<UserArmyQueue>();
  ModelManager::Get<Staff>().GetTeam(1)->Lock();
  const auto moorFleet = [&](std::vector<int> soldiers, std::vector<int> counts) {
    ClientCorePbEnter record;
    record.StaffId = 1;
    record.Soldiers = std::move(soldiers);
    record.SoldierCounts = std::move(counts);
    queue.GetArmy(0)->SetEnter(record);
  };

  moorFleet({101, 201}, {1, 0});
  Open(Msg::EMarchCommand::Enter, true, UserData(1));
  m_Player.Tap("March/FleetTab2");
  m_Player.ExpectVisible("March/LockedArmy");
  m_Player.ExpectHidden("March/Empty");
  m_Player.ExpectRows("March/LockedArmyContent", 1);
  m_Player.ExpectText("March/SelectedArmyCount", "1");
  Confirm();
  EXPECT_EQ(m_Staff, 1);

  moorFleet({101, 201}, {0, 0});
  Open(Msg::EMarchCommand::Enter, true, UserData(1));
  m_Player.Tap("March/FleetTab2");
  m_Player.ExpectVisible("March/Empty");
  m_Player.ExpectHidden("March/LockedArmy");
  m_Player.Back();
  m_Player.WaitClosed("March");
}

// The world's muster waits for the server's answer: while its request is out Set Sail cannot send another, and a
// refusal leaves it open, with the server's notice in the toast line and Set Sail ready again. A siege of open water
// is refused. (Its closing when the fleet sails is played in sea/one-ship-two-fleets.)
TEST_F(MarchFormTest, AMarchThatTheServerRefusesLeavesTheMusterOpen) {
  m_Client.ServerCommand("soldiers 101 500 0");
  m_Player.Advance(1);
  const Vector2Int home = ModelManager::Get<UserCity>().Pos;
  MarchHooks::Instance().OpenMarchController(Msg::EMarchCommand::Siege, home, home + Vector2Int{3, 0}, false, {}, 0);
  m_Player.WaitOpen("March");
  m_Player.Tap("March/FleetTab2");
  const auto confirm = m_Player.Find("March/Confirm")->GetComponent<CommonButton>();

  m_Client.ServerCommand("silence");
  m_Player.Tap("March/Confirm");
  m_Player.Advance(2);
  EXPECT_TRUE(m_Player.Find("March"));
  EXPECT_FALSE(confirm->Enabled());
  m_Client.ServerCommand("resume");
  m_Client.ServerCommand("push Msg.NsError errCode: 1071");
  m_Player.ExpectText("Toast/Text", "You have no soldiers to send.");
  EXPECT_TRUE(confirm->Enabled());

  m_Player.Tap("March/Confirm");
  m_Player.ExpectText("Toast/Text", "You can't do that.");
  EXPECT_TRUE(m_Player.Find("March"));
  EXPECT_TRUE(confirm->Enabled());
  m_Player.Back();
  m_Player.WaitClosed("March");
}

TEST_F(MarchFormTest, FeaturesBesideTheWorldOpenItThroughTheHook) {
  const Vector2Int home = ModelManager::Get<UserCity>().Pos;
  MarchHooks::Instance().OpenMarchController(Msg::EMarchCommand::Siege, home, home + Vector2Int{3, 0}, false, {}, 0);
  m_Player.WaitOpen("March");
}

TEST_F(MarchFormTest, TheDetailsGroupSoldiersByTypeAndFold) {
  UIExtension::OpenUIForm(UIFormId::ArmyDetail,
                          ArmyDetailFormController::Parameters{{1, 2, 9}, {{101, 50}, {301, 5}, {102, 20}}});
  m_Player.ExpectText("ArmyDetail/ArmyContent/#3/SoldiersAmount", "*70");
  m_Player.ExpectText("ArmyDetail/ArmyContent/#4/SoldiersAmount", "*5");
  // A kind's levels fold under its own handle, and unfold again, while the next kind's stay open.
  m_Player.Tap("ArmyDetail/ArmyContent/#3/SoldiersHandler");
  m_Player.ExpectHidden("ArmyDetail/ArmyContent/#3/SoldiersDropDown");
  m_Player.ExpectVisible("ArmyDetail/ArmyContent/#4/SoldiersDropDown");
  m_Player.Tap("ArmyDetail/ArmyContent/#3/SoldiersHandler");
  m_Player.ExpectVisible("ArmyDetail/ArmyContent/#3/SoldiersDropDown");
  m_Player.Tap("ArmyDetail/HeroesHandler");
  m_Player.ExpectHidden("ArmyDetail/HeroesDropDown");
  m_Player.Tap("ArmyDetail/Close");

  UIExtension::OpenUIForm(UIFormId::ArmyDetail, ArmyDetailFormController::Parameters());
  m_Player.ExpectVisible("ArmyDetail/EmptyPanel");
  m_Player.Tap("ArmyDetail/Close");

  // The groups of an earlier opening give way to those of the next.
  UIExtension::OpenUIForm(UIFormId::ArmyDetail, ArmyDetailFormController::Parameters{{1}, {{301, 5}}});
  m_Player.ExpectText("ArmyDetail/ArmyContent/#3/SoldiersAmount", "*5");
  m_Player.ExpectRows("ArmyDetail/ArmyContent", 3);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
