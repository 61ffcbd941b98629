// The whole client at sea, against the sandbox.
#include <gmock/gmock.h>

#include <tuple>
#include <utility>
#include <vector>

#include "base/Strings.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/GameCore.h"
#include "core/services/sound/SoundComponent.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/WorldObject.h"
#include "core/world/model/WorldObserver.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/WorldObjectView.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "messages/Area.h"
#include "messages/Battle.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/city/UserSoldier.h"
#include "models/world/CruiseLiner.h"
#include "models/world/MonsterCharge.h"
#include "models/world/UserManor.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "support/LogCapture.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Popup.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using State = UserArmyQueue::ArmyState;

constexpr Vector2Int kHome{470, 320};
constexpr Vector2Int kMonster{471, 323};
constexpr Vector2Int kDistantMonster{485, 333};
constexpr Vector2Int kFishingGround{469, 322};
constexpr Vector2Int kBesideHome{471, 320};
constexpr int kSoldier = 101;

class WorldActionsTest : public testing::Test {
 protected:
  WorldActionsTest() { GoToSea(); }
  void TearDown() override { m_Errors.Check(); }

  void GoToSea() {
    m_Player.WaitOpen("Loading", 30);
    m_Player.WaitClosed("Loading", 30);
    SceneManager::LeaveCity();
    m_Player.Advance(4);
  }

  static void March(Msg::EMarchCommand command, Vector2Int target) {
    WorldActionManager::RequestMarch(Id(kHome), Id(target), command, false, false, 0, {{kSoldier, 100}}, 0);
  }

  static int64_t Id(Vector2Int cell) { return WorldGrid::PosToCellId(cell); }
  static UserArmyQueue::Army& Slot() { return *ArmyQueue().GetArmy(0); }

  // Monsters on a row of free cells far from the camera.
  static Msg::NsAoiInfo MonstersAt(int firstColumn, int lastColumn) {
    Msg::NsAoiInfo update;
    for (int x = firstColumn; x <= lastColumn; ++x)
      update.Monsters.push_back(Msg::PbAoiMonster({.AoiId = Id({x, 5}), .TableId = 1}));
    return update;
  }
  static bool HasMonsterAt(int x) { return static_cast<bool>(WorldModel().GetObj(Id({x, 5}))); }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

int CountOf(const std::string& requests, const std::string& name) {
  return static_cast<int>(std::ranges::count(Split(requests, ' '), name));
}

// An exercise's spoils fly home one by one, each currency and each item with its own count: 500 fish (currency 4)
// and three hourglasses (item 2041).
TEST_F(WorldActionsTest, AnExercisesSpoilsFlyEachWithItsCount) {
  std::vector<std::pair<std::string, int>> flights;
  Scope listening;
  listening.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(&listening, [&](const auto& event) {
    for (const ItemEffectVO& flight : event.Parameters.ItemEffectList) {
      const auto& path = flight.m_EffectImagePath;
      flights.emplace_back(path.substr(path.rfind('/') + 1), flight.m_Num);
    }
  });
  UserManor::EAArmyExerciseLoot::Fire(
      std::vector<LootResult>{{.Id = 4, .Type = EnumValue(LootGoodsType::Money), .Num = 500},
                              {.Id = 2041, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 3}});
  m_Player.Advance(0.1f);
  EXPECT_EQ(flights, (std::vector<std::pair<std::string, int>>{{"DoubleFishFoam.png", 500}, {"HourglassGold.png", 3}}));
}

// The name of the tune that the background music plays, or "(silence)".
std::string BackgroundMusic() {
  for (const auto& agent : GameCore::Sound().GetSoundGroup(SoundGroupType::BgMusic)->Agents()) {
    const auto& clip = agent->Source().Clip;
    if (agent->IsPlaying() && clip) return clip->Name.substr(clip->Name.rfind('/') + 1);
  }
  return "(silence)";
}

// The sea has its own tune, and the harbour's comes back with the harbour, however often the captain goes out.
TEST_F(WorldActionsTest, TheSeaAndTheHarbourEachPlayTheirOwnMusic) {
  for (int voyage = 0; voyage < 2; ++voyage) {
    EXPECT_THAT(BackgroundMusic(), testing::StartsWith("OpenSea."));
    m_Player.Tap("SLGMain/BackCity");
    m_Player.Advance(4);
    EXPECT_THAT(BackgroundMusic(), testing::StartsWith("Harbour."));
    m_Player.Tap("SLGMain/OutCity");
    m_Player.Advance(4);
  }
}

TEST_F(WorldActionsTest, AnEntryAndATapOnACellAskTheServerOnce) {
  const std::string entry = m_Client.ServerCommand("requests");
  EXPECT_EQ(CountOf(entry, "Msg.NcOBServerLogin"), 1) << entry;
  EXPECT_EQ(CountOf(entry, "Msg.NcReqMarchInfo"), 1) << entry;

  m_Player.TapCell(kFishingGround);
  m_Player.Advance(1);
  const std::string tap = m_Client.ServerCommand("requests");
  EXPECT_EQ(CountOf(tap, "Msg.NcReqGridDetial"), 1) << tap;

  m_Errors.Allow("WorldActionManager is initialised twice.");
  LogCapture log;
  WorldActionManager::Init();
  EXPECT_TRUE(log.Contains("WorldActionManager is initialised twice."));
  UIExtension::CloseUIForm(UIFormId::GridPopup);
  m_Player.WaitClosed("GridPopup");
  m_Player.TapCell(kFishingGround);
  m_Player.Advance(1);
  // A second start leaves one listener: the tap asks once, not twice or never.
  EXPECT_EQ(CountOf(m_Client.ServerCommand("requests"), "Msg.NcReqGridDetial"), 1);
}

TEST_F(WorldActionsTest, AFleetSinksAMonsterAndComesHomeWithWounded) {
  ASSERT_TRUE(SceneManager::World().FindWorldObj(Id(kMonster)));
  const int woundedBefore = ModelManager::Get<UserSoldier>().SoldierDic.at(kSoldier).Injuer;
  March(Msg::EMarchCommand::Killmonster, kMonster);
  m_Player.Advance(1);
  const int64_t marchId = Slot().MarchId;
  EXPECT_EQ(Slot().State, State::March);

  m_Player.Advance(Slot().TimeLeft() + 1);
  EXPECT_EQ(Slot().State, State::Work);
  m_Player.Advance(20);
  EXPECT_EQ(Slot().State, State::Idle);
  EXPECT_FALSE(WorldModel().GetArmy(marchId, false));
  EXPECT_FALSE(SceneManager::World().FindWorldObj(Id(kMonster)));
  EXPECT_GT(ModelManager::Get<UserSoldier>().SoldierDic.at(kSoldier).Injuer, woundedBefore);
}

// The blows of a fight at sea, round by round, two rounds at most: each side's skill of the round, by the hero who
// casts it, or its leader's plain attack where it has none; in the last round only the winner strikes, with a blow of
// no skill. Every hero, skill and leader of the word differs, so a blow read from the wrong one shows.
TEST_F(WorldActionsTest, AFightShowsEachRoundsBlowsAndOnlyTheWinnerStrikesLast) {
  using Blows = std::vector<std::pair<int, int>>;
  const auto blowsOf = [](const std::vector<VcArmySkill::BattleRound::SkillInfo>& skills) {
    Blows blows;
    for (const auto& skill : skills) blows.emplace_back(skill.HeroId, skill.SkillId);
    return blows;
  };
  March(Msg::EMarchCommand::Killmonster, kMonster);
  m_Player.Advance(1);
  const auto monster = SceneManager::World().FindWorldObj(Id(kMonster));
  ASSERT_TRUE(monster);
  const auto shown = monster->GetComponent<VcArmySkill>();
  ASSERT_TRUE(shown);
  WorldActionManager::On(
      Msg::NsBroadCastBattleInfo({.BattlePosId = Id(kMonster),
                                  .DefenderSkill = {Msg::PbSkill({.TableId = 204, .HeroTableId = 5})},
                                  .IntruderId = Slot().MarchId,
                                  .DefenderId = Id(kMonster),
                                  .IntruderLeaderId = 7,
                                  .DefenderLeaderId = 8,
                                  .Result = Msg::EFightResule::FrDefenderWin,
                                  .RoundCount = 3}));
  ASSERT_TRUE(shown->CurrentBattle());
  EXPECT_EQ(blowsOf(shown->CurrentBattle()->IntruderSkills), (Blows{{7, -1}}));
  EXPECT_EQ(blowsOf(shown->CurrentBattle()->DefenderSkills), (Blows{{5, 204}, {8, 0}}));
}

// A gale in a bottle halves what is left of the voyage, and the fleet's cell on the main screen counts down from the
// new end at once, not from the old one.
TEST_F(WorldActionsTest, ASpedUpFleetsCellCountsFromItsNewEnd) {
  March(Msg::EMarchCommand::Killmonster, kDistantMonster);
  m_Player.Advance(1);
  const float before = Slot().TimeLeft();
  ASSERT_GT(before, 10);
  m_Player.Tap("SLGMain/ArmyQueue1/BtnQueue");
  m_Player.Tap("GridPopup/=Speed up");
  m_Player.Tap("SpeedUpCommon/Content/=Gale in a Bottle/../../UseItem_Btn");
  m_Player.Advance(0.5f);
  ASSERT_LT(Slot().TimeLeft(), before / 2 + 1);
  const auto timer = m_Player.Find("SLGMain/ArmyQueue1/Timer")->GetComponent<CommonTimer>();
  EXPECT_NEAR(timer->RemainingTime(), Slot().TimeLeft(), 1);
}

TEST_F(WorldActionsTest, AFleetKeepsItsCourseThroughARestart) {
  March(Msg::EMarchCommand::Killmonster, kDistantMonster);
  m_Player.Advance(1);
  const int64_t arrival = Slot().EndTime;
  m_Client.Restart();
  GoToSea();
  EXPECT_EQ(Slot().EndTime, arrival);
  EXPECT_GT(WorldModel().GetArmy(Slot().MarchId, true)->GetComponent<McArmy>()->PassRate, 0);
}

TEST_F(WorldActionsTest, AGathererIsRecalledFromItsCell) {
  March(Msg::EMarchCommand::Collect, kFishingGround);
  m_Player.Advance(15);
  EXPECT_EQ(Slot().State, State::Collect);
  WorldActionManager::CallbackArmy(kFishingGround);
  m_Player.Advance(1);
  EXPECT_EQ(Slot().Cmd, ClientCoreEMarchCommand::Back);
  EXPECT_EQ(Slot().DstPos, kHome);
}

// An occupation whose record gives it no length, one held until the fleet is called home, names what the fleet
// does on its slot, however long the slot is watched; it never counts down a time that it does not have.
TEST_F(WorldActionsTest, AnOccupationWithoutALengthNamesItselfOnItsSlot) {
  March(Msg::EMarchCommand::Occupy, kBesideHome);
  m_Player.Advance(20);
  ASSERT_EQ(Slot().State, State::Occupy);
  const int64_t now = TimeHelper::ClientTicks();
  WorldActionManager::On(Msg::NsOccupy({.Occupy = Msg::PbOccupy({.QueueIndex = 0,
                                                                 .GridId = Id(kBesideHome),
                                                                 .StartTime = now,
                                                                 .EndTime = now,
                                                                 .MarchId = Slot().MarchId})}));
  for (int second = 0; second < 8; ++second) {
    m_Player.Advance(1);
    m_Player.ExpectText("SLGMain/ArmyQueue1/Timer", "Occupying");
  }
}

// Under his own shield the captain is asked first before a march that would end it: an attack on a city, a scouting,
// a rally against a captain, called or joined, or any march forced into a fight. Occupying waters, gathering and
// guarding leave the shield up and ask nothing.
TEST_F(WorldActionsTest, AMarchThatBreaksTheShieldAsksFirst) {
  using Command = Msg::EMarchCommand;
  m_Client.ServerCommand("push Msg.NsShieldUpdate inWarShield: true");
  m_Player.Advance(1);
  for (const auto& [command, forced, asks] : {std::tuple{Command::Siege, false, true},
                                              {Command::Scout, false, true},
                                              {Command::Assemble2Gank, false, true},
                                              {Command::Legiongank, false, true},
                                              {Command::Occupy, true, true},
                                              {Command::Occupy, false, false},
                                              {Command::Collect, false, false},
                                              {Command::Defend, false, false}}) {
    SCOPED_TRACE(static_cast<int>(command));
    WorldActionManager::OpenMarchController(command, kHome, {468, 318}, forced);
    const char* opened = asks ? "Confirm" : "March";
    m_Player.WaitOpen(opened);
    EXPECT_FALSE(UIExtension::IsOpenOrLoading(asks ? UIFormId::March : UIFormId::Confirm));
    UIExtension::CloseUIForm(asks ? UIFormId::Confirm : UIFormId::March);
    m_Player.WaitClosed(opened);
  }
}

TEST_F(WorldActionsTest, ARallyOnABeastAsksForAnAllianceAndThenForItsWaitBeforeTheFleet) {
  constexpr int kRallyBeast = 105;
  const auto tapRally = [&] {
    UIExtension::OpenUIForm(UIFormId::GridPopup,
                            GridPopupParameters{.DetailType = GridPopupType::MonsterDetail,
                                                .m_Pos = kMonster,
                                                .m_ContentAreaParam = GridDetailMonsterParam{kRallyBeast}});
    m_Player.WaitOpen("GridPopup");
    m_Player.Tap("GridPopup/=Rally");
    m_Player.WaitClosed("GridPopup");
  };
  // The veteran heads an alliance in the sample world; out of it first.
  m_Client.ServerCommand("push Msg.NsLeagueBaseInfo id: 0");
  m_Player.Advance(1);
  tapRally();
  m_Player.WaitOpen("Confirm");
  m_Player.Tap("Confirm/Cancel");

  m_Client.ServerCommand("push Msg.NsLeagueBaseInfo id: 100");
  m_Player.Advance(1);
  tapRally();
  m_Player.WaitOpen("LegionLatency");
  m_Player.Tap("LegionLatency/Option1");
  m_Player.WaitOpen("March");
}

TEST_F(WorldActionsTest, AMonsterThatLeavesTheMapClosesItsPopupAndLeavesOthersOpen) {
  m_Player.TapCell(kMonster);
  m_Player.WaitOpen("GridPopup");
  WorldActionManager::On(Msg::NsAoiInfo({.EmptyCells = {Id(kDistantMonster)}}));
  m_Player.Advance(1);
  EXPECT_TRUE(UIExtension::IsOpenOrLoading(UIFormId::GridPopup));

  WorldActionManager::On(Msg::NsAoiInfo({.EmptyCells = {Id(kMonster)}}));
  m_Player.WaitClosed("GridPopup");
}

TEST_F(WorldActionsTest, NewerWordOfACellDropsWhatStillWaitsForIt) {
  WorldActionManager::On(MonstersAt(1, 3));
  EXPECT_TRUE(HasMonsterAt(1));
  EXPECT_FALSE(HasMonsterAt(2)) << "One thing a frame.";
  WorldActionManager::On(Msg::NsAoiInfo({.EmptyCells = {Id({2, 5})}}));
  m_Player.Advance(1);
  EXPECT_FALSE(HasMonsterAt(2));
  EXPECT_TRUE(HasMonsterAt(3));
}

// A shield that a city raises while the update that brings it still waits for its frame comes with that city, and
// not with its neighbours.
TEST_F(WorldActionsTest, AShieldRaisedWhileItsCityWaitsComesWithThatCity) {
  constexpr int64_t kShieldEnds = 640'000'000'000'000'000;
  Msg::NsAoiInfo update;
  for (int x = 1; x <= 3; ++x)
    update.Citys.push_back(
        Msg::PbAoiCity({.AoiId = Id({x, 5}), .CityLevel = 1, .CityName = "Tarpit", .OwnerId = 9000 + x}));
  WorldActionManager::On(update);
  WorldActionManager::On(
      Msg::NsAoiShieldUpdate({.AoiId = Id({3, 5}), .InWarShield = true, .ExpirationTime = kShieldEnds}));
  m_Player.Advance(1);
  const auto cityAt = [](int x) {
    const auto city = WorldModel().GetObj(Id({x, 5}));
    return city ? city->GetComponent<McPlayerCity>() : nullptr;
  };
  ASSERT_TRUE(cityAt(2) && cityAt(3));
  EXPECT_TRUE(cityAt(3)->InWarShield);
  EXPECT_FALSE(cityAt(3)->InBirthShield);
  EXPECT_EQ(cityAt(3)->ShieldExpirationTime, kShieldEnds);
  EXPECT_FALSE(cityAt(2)->InShield());

  // A city already on the chart takes the shield at once, the newcomer's one here.
  WorldActionManager::On(
      Msg::NsAoiShieldUpdate({.AoiId = Id({1, 5}), .InBirthShield = true, .ExpirationTime = kShieldEnds + 1}));
  ASSERT_TRUE(cityAt(1));
  EXPECT_TRUE(cityAt(1)->InBirthShield);
  EXPECT_FALSE(cityAt(1)->InWarShield);
  EXPECT_EQ(cityAt(1)->ShieldExpirationTime, kShieldEnds + 1);
}

TEST_F(WorldActionsTest, AnUpdateOutlastsLeavingTheSeaButNotTheLogin) {
  WorldActionManager::On(MonstersAt(10, 50));
  SceneManager::EnterCity();
  m_Player.Advance(3);
  EXPECT_TRUE(HasMonsterAt(50));

  WorldActionManager::On(MonstersAt(3, 4));
  WorldModel().Clear();
  SceneManager::World().Observer().RefreshAoiGridInfo(1000, 700, 20, 50, 35);
  m_Player.Advance(1);
  EXPECT_FALSE(HasMonsterAt(4));
}

TEST_F(WorldActionsTest, PiratesSailToTheCityAndAreReportedAfterTheirAttack) {
  MonsterCharge& pirates = ModelManager::Get<MonsterCharge>();
  m_Client.ServerCommand("push Msg.NsReStartMonsterCharge");
  m_Player.Advance(1);
  ASSERT_EQ(pirates.GetInvItemReportData().size(), 1u);
  m_Player.Advance(90);
  EXPECT_TRUE(pirates.ChargeDic.empty());
  const std::string requests = m_Client.ServerCommand("requests");
  EXPECT_EQ(CountOf(requests, "Msg.NcMonsterChargeArriver"), 1) << requests;
}

// Each raid is the wave after the last one, with a pirate for each of its rows (pirateattack.txt: one in the first
// wave, two in the second, three in each of the third and the fourth); past the last wave the last comes again.
TEST_F(WorldActionsTest, EachRaidIsTheNextWaveAndTheLastWaveComesAgain) {
  MonsterCharge& pirates = ModelManager::Get<MonsterCharge>();
  const std::pair<int, size_t> cases[] = {{0, 1}, {1, 2}, {3, 3}, {4, 3}};
  for (const auto& [previous, count] : cases) {
    pirates.PreviousWaveNum = previous;
    m_Client.ServerCommand("push Msg.NsReStartMonsterCharge");
    m_Player.Advance(1);
    EXPECT_EQ(pirates.GetInvItemReportData().size(), count) << "after wave " << previous;
  }
}

TEST_F(WorldActionsTest, ALinerSailsOnFromPortToPort) {
  const CruiseLiner::Liner& liner = ModelManager::Get<CruiseLiner>().CruiseLinerDic.at(1);
  // The sea chart draws every leg along the course found as the liner set out.
  for (const CruiseLiner::Route& leg : liner.Route) EXPECT_GE(leg.Path.size(), 2u);
  const CruiseLiner::Route next = liner.Route.at(liner.Step + 1);
  m_Player.Advance(TicksToSeconds(next.BeginTick - ClientCoreTimeHelper::ClientTicks()) + 2);
  EXPECT_EQ(WorldModel().GetArmy(1'000'009, true)->GetComponent<McArmy>()->DstPos, next.EndPos);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
