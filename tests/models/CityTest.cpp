#include "base/DateTime.h"
#include "core/framework/GameCore.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRHerocards.h"
#include "data/rows/DRIntensivedata.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRResearchattributes.h"
#include "data/rows/DRResearchgroup.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRStartemplate.h"
#include "data/rows/DRTalent.h"
#include "messages/Guide.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/admiral/UserTalent.h"
#include "models/admiral/UserTreasure.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UnlockEntranceModel.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/player/RedPoint.h"
#include "models/player/UserBagModel.h"
#include "models/research/CollegeTech.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Msg::EBuildingType;
using CityTest = ModelFixture;
using FleetTest = ModelFixture;

TEST_F(CityTest, BuildingsAreKnownFromTheLoginAndAFirstUpgradeIsToasted) {
  auto snapshot = Snapshot();
  snapshot.Buildings.Mutable().Buildings = {Msg::PbBuilding(
      {.Type = EBuildingType::BtSawmill, .Level = 1, .ProduecRes = Msg::PbProduceRes({.LastColectTimeStamp = 99})})};
  snapshot.UserInfo.Mutable().BuildingQueue = {
      Msg::PbUpgradQueue({.Building = Msg::PbUpgradingBuilding({.Type = EBuildingType::BtSawmill})})};
  LogIn(snapshot);
  const UserCity& city = Get<UserCity>();
  EXPECT_EQ(city.GetResBuilding(EBuildingType::BtSawmill)->LastCollectTime, 99);
  EXPECT_EQ(city.GetFreeQueue(), -1);

  const auto& levelUps = Record<WorldEvents::EABuildingLevelUp>();
  Push("NsBuildingUpgrade isSucc: 0 type: BtSawmill currLevel: 9");
  Push("NsBuildingUpgrade isSucc: 1 type: BtSawmill currLevel: 2");
  Push("NsBuildingUpgrade isSucc: 1 type: BtSawmill currLevel: 3");
  EXPECT_EQ(city.GetBuilding(EBuildingType::BtSawmill)->Level, 3);
  EXPECT_EQ(city.GetFreeQueue(), 0);
  EXPECT_EQ(levelUps.size(), 2u);
  EXPECT_EQ(m_Toasts.size(), 1u);
}

TEST_F(CityTest, TrainedSoldiersJoinTheGarrison) {
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().AddProduceSoldiers().SoldierType = Msg::ESoldierType::StSwordsman;
  const int soldier = TableMgr::Rows<DRSoldier>().front().Id;
  snapshot.UserInfo.Mutable().Soldiers = {
      Msg::PbUserSoldier({.TableId = soldier, .Garrison = 5, .March = 7, .Injuer = 3})};
  LogIn(snapshot);
  const UserSoldier::Soldier& held = Get<UserSoldier>().SoldierDic.at(soldier);
  EXPECT_EQ((std::vector{held.Garrison, held.Injuer, held.March}), (std::vector{5, 3, 7}));
  // Twenty soldiers in 30 seconds, then sped up to end 10 seconds after they began.
  constexpr int64_t kBegin = 500 * kTicksPerSecond;
  Push(Format("NsTrainingBegin tableID: {0} num: 20 beginTime: {1} endTime: {2}", soldier, kBegin,
              kBegin + 30 * kTicksPerSecond));
  EXPECT_TRUE(Get<ProduceSoldierModel>().IsProduce());
  const auto training = Get<ProduceSoldierModel>().GetProduceSoldierBySodierId(soldier);
  ASSERT_TRUE(training);
  EXPECT_EQ((std::vector<int64_t>{training->TableId, training->SoldierNum, training->BeginTime, training->EndTime,
                                  training->TotalSecond}),
            (std::vector<int64_t>{soldier, 20, kBegin, kBegin + 30 * kTicksPerSecond, 30}));
  Push(Format("NsTrainingSpeedUp tableID: {0} beginTime: {1} endTime: {2}", soldier, kBegin,
              kBegin + 10 * kTicksPerSecond));
  EXPECT_EQ(training->EndTime, kBegin + 10 * kTicksPerSecond);
  Push(Format("NsTrainingComplete tableID: {0} num: 20", soldier));
  EXPECT_FALSE(Get<ProduceSoldierModel>().IsProduce());
  EXPECT_EQ(Get<UserSoldier>().SoldierDic.at(soldier).Garrison, 25);
}

// The college's unlock of a kind of soldier names the best of that kind that may be trained: swordsmen up to level 2
// here, musketeers not yet.
TEST_F(CityTest, ASoldiersKindIsOpenUpToTheLevelItsResearchNames) {
  m_Tables.Set<DRResearchattributes>("#Id\tAttributesID\tAttributesValue\n50\t17\t102\n51\t18\t0");
  LogIn();
  Push(
      "NsCollegeTechAttributes attributes { technologyAttributeId: 17 technologyAttributeValue: 50 } "
      "attributes { technologyAttributeId: 18 technologyAttributeValue: 51 }");
  using Type = Msg::ESoldierType;
  EXPECT_EQ(
      (std::pair(UserSoldier::IsSoldierUnlock(Type::StSwordsman), UserSoldier::IsSoldierUnlock(Type::StMusketeer))),
      (std::pair(true, false)));
  EXPECT_EQ((std::pair(UserSoldier::GetSolderProductMaxLevel(Type::StSwordsman),
                       UserSoldier::GetSolderProductMaxLevel(Type::StMusketeer))),
            (std::pair(2, 0)));
}

// The newcomer's shield and the war shield are two: which one the city has tells when it may be attacked again.
TEST_F(CityTest, TheCitysShieldsAreEachKeptInTheirOwnPlace) {
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().InWarShield = true;
  snapshot.UserInfo.Mutable().ShieldValidity = 900;
  LogIn(snapshot);
  const UserCity& city = Get<UserCity>();
  EXPECT_EQ((std::tuple(city.IsWandering, city.InBirthShield, city.InWarShield, city.ShieldExpirationTime)),
            (std::tuple(false, false, true, int64_t{900})));

  Push("NsShieldUpdate inBirthShield: true shieldValidity: 1200");
  EXPECT_EQ((std::tuple(city.InBirthShield, city.InWarShield, city.ShieldExpirationTime)),
            (std::tuple(true, false, int64_t{1200})));
}

TEST_F(CityTest, ACureTakesOnlyTheEntriesThatPairUp) {
  LogIn();
  const int soldier = TableMgr::Rows<DRSoldier>().front().Id;
  Push(Format("NsUserSoldiers soldiers {{ tableId: {0} injuer: 30 }}", soldier));
  Push(Format("NsCureBegin timerId: 1 tableIDs: [{0}, 2] counts: 10", soldier));
  EXPECT_EQ(Get<UserSoldier>().Cure.CureCount(), 10);
  EXPECT_EQ(Get<UserSoldier>().SoldierDic.at(soldier).Injuer, 20);
}

// A cure begun in play gives its length in seconds, one in the login's record in ticks. Either way the clinic (its
// whole seconds) and the voyage's route details (the record's ticks) show the cure's whole length, here 30 seconds,
// and so they do for a push that leaves out its start tick.
TEST_F(CityTest, ACuresLengthIsItsWholeTimeWhateverUnitItCameIn) {
  constexpr int64_t kStart = 500 * kTicksPerSecond;
  constexpr int64_t kEnd = kStart + 30 * kTicksPerSecond;
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().Cure =
      Msg::PbCureInfo({.TimerId = 1, .StartTick = kStart, .EndTick = kEnd, .TotalTime = 30 * kTicksPerSecond});
  LogIn(snapshot);
  const UserSoldier::CrueProcess& cure = Get<UserSoldier>().Cure;
  const auto lengths = [&] { return std::pair(cure.TotalSecond(), cure.TotalTime / kTicksPerSecond); };
  EXPECT_EQ(lengths(), std::pair(30, int64_t{30})) << "at login";
  Push(Format("NsCureBegin timerId: 2 startTick: {0} endTick: {1} totalTime: 30", kStart, kEnd));
  EXPECT_EQ(lengths(), std::pair(30, int64_t{30})) << "begun in play";
  Push(Format("NsCureBegin timerId: 3 endTick: {0} totalTime: 30", kEnd));
  EXPECT_EQ(lengths(), std::pair(30, int64_t{30})) << "begun in play, without its start";
}

// Counts and times from the server at the ends of their fields: a soldier's three counts stop at the top of an int, and
// a cure's length in whole seconds is as long as its ticks say, up to that top, and never below nothing.
TEST(UserSoldierTest, CountsAndACuresLengthStopAtTheirLimits) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    int Injured, Garrison, March, Count;
  } soldiers[] = {
      {1, 2, 3, 6},          {kMost, 0, 0, kMost},        {kMost, kMost, kMost, kMost}, {kMost - 2, 1, 1, kMost},
      {kMost, 1, -1, kMost}, {kLeast, kLeast, -1, kLeast}};
  for (const auto& s : soldiers) {
    const UserSoldier::Soldier soldier{.Injuer = s.Injured, .Garrison = s.Garrison, .March = s.March};
    EXPECT_EQ(soldier.Count(), s.Count) << s.Injured << " " << s.Garrison << " " << s.March;
  }

  constexpr int64_t kFar = std::numeric_limits<int64_t>::max();
  constexpr int64_t kEarliest = std::numeric_limits<int64_t>::min();
  const struct {
    int64_t Start, End, TotalTicks;
    int Seconds;
  } cures[] = {
      {kTicksPerSecond, 31 * kTicksPerSecond, 0, 30},
      {1, kFar, 0, kMost},     // 922,337,203,685 seconds
      {0, kFar, kFar, kMost},  // its whole time alone
      {kFar, 1, 0, 0},         // ends before it starts
      {0, 0, kEarliest, 0},
      {1, kEarliest, -kTicksPerSecond, 0},
      {kTicksPerSecond, int64_t{kMost} * kTicksPerSecond + kTicksPerSecond, 0, kMost},
  };
  for (const auto& c : cures) {
    const UserSoldier::CrueProcess cure{.StartTick = c.Start, .EndTick = c.End, .TotalTime = c.TotalTicks};
    EXPECT_EQ(cure.TotalSecond(), c.Seconds) << c.Start << " " << c.End << " " << c.TotalTicks;
  }
}

TEST_F(CityTest, ResearchAnnouncesNewRewardsAndKeepsOneQueue) {
  LogIn();
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 2 finishTechList { technologyId: 201 } }");
  const auto& syncs = Record<CollegeTech::EASyncTechnologyState>();
  // Only then does the tree take the camera to the building that the research brings.
  EXPECT_FALSE(Get<CollegeTech>().IsTechReceiveReward(201)) << "Its reward is not taken yet.";
  Push(
      "NsSyncTechnologyState collegeData { curResearchGroup: 2 finishTechList { technologyId: 201 hasReceiveReward: "
      "true } }");
  Push("NsTechnologyInQueue technologyList { technologyId: 202 } technologyList { technologyId: 203 } maxCount: 2");

  const CollegeTech& college = Get<CollegeTech>();
  EXPECT_EQ(syncs.at(0).GetAwardedTechs, std::vector{201});
  EXPECT_TRUE(college.IsTechFinished(199)) << "Earlier groups are complete.";
  EXPECT_FALSE(college.IsTechFinished(202));
  EXPECT_EQ((std::vector{college.IsTechReceiveReward(199), college.IsTechReceiveReward(201),
                         college.IsTechReceiveReward(202)}),
            (std::vector{true, true, false}));
  EXPECT_EQ(college.UpgradeQueue().size(), 1u);
}

// The first level's last research is named on reaching level 2, and a research finished within a level is named too.
TEST_F(CityTest, AFinishedResearchIsNamedFromTheSecondLevelAndWithinALevel) {
  GameCore::Localization().AddRawString("ResearchName20", "{0}");
  LogIn();
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 1 }");
  m_Toasts.clear();
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 2 }");
  const std::string content = TableMgr::GetDataRow<DRResearchgroup>(1)->ResearchContent;
  const int lastOfFirst = std::stoi(content.substr(content.rfind(',') + 1));
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 2 finishTechList { technologyId: 202 } }");
  EXPECT_EQ(m_Toasts,
            (std::vector{CollegeTech::GetResearchNameById(lastOfFirst), CollegeTech::GetResearchNameById(202)}));
}

// The one queue is taken while a research runs and free again at the second it ends.
TEST_F(CityTest, TheResearchQueueIsFreeAtTheSecondItsResearchEnds) {
  LogIn();
  const CollegeTech& college = Get<CollegeTech>();
  EXPECT_TRUE(college.HasIdelQueue());
  const int64_t end = Clock::Now().AddSeconds(10).Ticks();
  Push(Format("NsTechnologyInQueue technologyList {{ technologyId: 202 totalTime: 10 endTimeStamp: {0} }}", end));
  EXPECT_FALSE(college.HasIdelQueue());
  Clock::Advance(TimeSpan::FromSeconds(9));
  EXPECT_FALSE(college.HasIdelQueue());
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(college.HasIdelQueue());
}

// A level's last research moves the college to the next level with an empty list of finished ones: the toast names
// the research that ended the level just left, not the one that will end the next.
TEST_F(CityTest, TheResearchThatEndsALevelIsTheOneNamed) {
  GameCore::Localization().AddRawString("ResearchName20", "{0}");
  LogIn();
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 3 }");
  m_Toasts.clear();
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 4 }");
  const auto lastOf = [](int group) {
    const std::string content = TableMgr::GetDataRow<DRResearchgroup>(group)->ResearchContent;
    return std::stoi(content.substr(content.rfind(',') + 1));
  };
  ASSERT_EQ(m_Toasts.size(), 1u);
  EXPECT_EQ(m_Toasts[0], CollegeTech::GetResearchNameById(lastOf(3)));
  EXPECT_NE(m_Toasts[0], CollegeTech::GetResearchNameById(lastOf(4)));
  // Each page turn of the tree asks again and gets the same level with the same empty list: nothing new finished.
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 4 }");
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 4 }");
  EXPECT_EQ(m_Toasts.size(), 1u);
}

TEST_F(FleetTest, ATeamsHeroesAreAwayFromItsDepartureToItsReturn) {
  LogIn();
  Push("NsSyncStaff teamCount: 2 teamCapacity: 1 teams { heroes: 11 } teams { heroes: 12 }");
  Push("NsMarchStart lockStaff: 1");
  EXPECT_TRUE(Get<Staff>().IsHeroAvailable(11));
  EXPECT_FALSE(Get<Staff>().IsHeroAvailable(12));
  Push("NsMarchArrive unlockStaff: [7, 1]");
  EXPECT_TRUE(Get<Staff>().IsHeroAvailable(12));
}

// A ship put on a fleet reaches that fleet alone, as the ship the server names; a team not yet opened takes none.
TEST_F(FleetTest, AShipEquippedGoesOnTheTeamNamed) {
  LogIn();
  Push("NsSyncStaff teamCount: 2 teamCapacity: 3 teams { heroes: 1 shipId: 3 } teams { heroes: 4 shipId: 5 }");
  Push("NsEquipShip team: 1 shipId: 7");
  Push("NsEquipShip team: 2 shipId: 9");
  Staff& staff = Get<Staff>();
  EXPECT_EQ(staff.GetTeam(0)->ShipId, 3);
  EXPECT_EQ(staff.GetTeam(1)->ShipId, 7);
  EXPECT_FALSE(staff.GetTeam(2));
}

// The server names only the fleet that gets a ship: the one that sailed her has none from then on, and one that sails
// another keeps his. The change tells of the fleet named.
TEST_F(FleetTest, AShipFittedToAnotherFleetLeavesTheOneThatHadHer) {
  LogIn();
  Push(
      "NsSyncStaff teamCount: 3 teamCapacity: 3 teams { heroes: 1 shipId: 3 } teams { heroes: 4 shipId: 5 } "
      "teams { heroes: 6 }");
  const auto& changes = Record<Staff::EAStaffChangeShip>();
  Push("NsEquipShip team: 1 shipId: 3");
  Staff& staff = Get<Staff>();
  EXPECT_EQ(staff.GetTeam(0)->ShipId, 0);
  EXPECT_EQ(staff.GetTeam(1)->ShipId, 3);
  Push("NsEquipShip team: 2 shipId: 5");
  EXPECT_EQ(staff.GetTeam(1)->ShipId, 3);
  EXPECT_EQ(staff.GetTeam(2)->ShipId, 5);
  // A ship for a fleet not yet opened is no ship at all: it takes none from another.
  Push("NsEquipShip team: 3 shipId: 3");
  EXPECT_EQ(staff.GetTeam(1)->ShipId, 3);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].Id, 1);
}

// Two of the teams are unlocked, of three heroes each: the third team is not the player's yet, a team of three is
// full and one of two is not, and with both unlocked teams away no team is idle.
TEST_F(FleetTest, TeamsStopAtTheirCountAndTheirCapacity) {
  LogIn();
  Push("NsSyncStaff teamCount: 2 teamCapacity: 3 teams { heroes: [1, 2, 3] } teams { heroes: [4, 5] } teams { }");
  Staff& staff = Get<Staff>();
  EXPECT_TRUE(staff.GetTeam(1));
  EXPECT_FALSE(staff.GetTeam(2));
  EXPECT_TRUE(staff.IsTeamFullFilled(0));
  EXPECT_FALSE(staff.IsTeamFullFilled(1));
  Push("NsMarchStart lockStaff: 0");
  EXPECT_TRUE(staff.IsHasIdleTeam());
  Push("NsMarchStart lockStaff: 1");
  EXPECT_FALSE(staff.IsHasIdleTeam());
}

// An entrance of the main screen that opens is told to the server once, by its name, so that its unveiling is not
// played again; one the server listed already is not told.
TEST_F(CityTest, AnOpenedEntranceIsToldOnceByName) {
  LogIn();
  Push("NsUnlockEntrances unlockEntrances: 'Hero_Btn'");
  UnlockEntranceModel& entrances = Get<UnlockEntranceModel>();
  for (const char* name : {"Hero_Btn", "Union_Btn", "Union_Btn"}) entrances.AddNewUnlockEntrance(name);
  const auto told = Sent<Msg::NcEntranceUnLock>();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].UnlockEntrances, std::vector<std::string>{"Union_Btn"});
}

// What the player does to a hero, a fleet, an item or a treasure reaches the server for what he chose.
TEST_F(FleetTest, EachOrderNamesWhatThePlayerChose) {
  LogIn();
  UserHeros::NcHeroEquip(11, 205);
  UserHeros::NcHeroConferring(12);
  UserHeros::NcCallHero(13);
  UserHeros::NcHeroStarUp(14);
  Staff::NcEquipShip(2, 7);
  Get<UserBagModel>().NcComposeItem(1002, 3);
  UserTreasure::NcEquipTreasure(4, 61);
  const auto equip = Sent<Msg::NcHeroEquip>().at(0);
  EXPECT_EQ(std::pair(equip.HeroId, equip.EquipId), std::pair(11, 205));
  EXPECT_EQ(Sent<Msg::NcHeroConferring>().at(0).HeroId, 12);
  EXPECT_EQ(Sent<Msg::NcCallHero>().at(0).HeroId, 13);
  EXPECT_EQ(Sent<Msg::NcHeroStarUp>().at(0).HeroId, 14);
  const auto ship = Sent<Msg::NcEquipShip>().at(0);
  EXPECT_EQ(std::pair(ship.Team, ship.ShipId), std::pair(2, 7));
  const auto compose = Sent<Msg::NcComposeItem>().at(0);
  EXPECT_EQ(std::pair(compose.Id, compose.Num), std::pair(1002, 3));
  const auto treasure = Sent<Msg::NcEquipTreasure>().at(0);
  EXPECT_EQ(std::pair(treasure.Slot, treasure.Id), std::pair(4, 61));
}

// The line-up goes to the server for the team named, in the order given; a team outside 0 to 4 is not asked for.
TEST_F(FleetTest, ALineUpIsSentForItsTeamInItsOrder) {
  LogIn();
  Staff& staff = Get<Staff>();
  for (const int team : {-1, 0, 4, 5}) staff.UpdateTeam(team, {12, 11}, false);
  const auto sent = Sent<Msg::NcUpdateStaff>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].TeamId, 0);
  EXPECT_EQ(sent[0].Team->Heroes, (std::vector<int>{12, 11}));
  EXPECT_EQ(sent[1].TeamId, 4);
}

TEST_F(FleetTest, AHeroKeepsItsRecordAndShowsABadgeWhileAStarIsAffordable) {
  m_Tables.Set<DRStartemplate>("#Id\tNextId\tItemId\tItemNum\n1\t2\t50\t99\n2\t0\t50\t10");
  LogIn();
  const int id = TableMgr::Rows<DRHerocards>().front().Id;
  Push("NsItemsChange slgProps { id: 50 count: 10 operateType: 1 }");
  Push(Format("NsHeroGet hero {{ tableId: {0} level: 1 starTempId: 1 }}", id));
  const auto hero = Get<UserHeros>().GetHeroDataById(id);
  EXPECT_TRUE(RedPoint::Instance().IsShown(RedPoint::RedPointType::Main_Hero));

  Push(Format("NsHeroStarUp hero {{ tableId: {0} level: 1 starTempId: 2 }}", id));
  EXPECT_EQ(hero->StarTempId, 2);
  EXPECT_FALSE(RedPoint::Instance().IsShown(RedPoint::RedPointType::Main_Hero));
}

TEST_F(FleetTest, AnUnknownOrRepeatedTalentCostsOnlyItself) {
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().Talents = {-5, 1001, 1002};
  snapshot.UserInfo.Mutable().TalentPoint = 3;
  LogIn(snapshot);
  EXPECT_EQ(Get<UserTalent>().m_TalentDic.at(10), 1001);
  EXPECT_EQ(Get<UserTalent>().m_iTalentPoint, 3);
}

// Each group of talents is offered at the level after the one learnt, from its first until its last, which it keeps.
TEST_F(FleetTest, ATalentIsOfferedAtTheLevelAfterTheOneLearnt) {
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().Talents = {1002};
  snapshot.UserInfo.Mutable().TalentPoint = 3;
  LogIn(snapshot);
  UserTalent& talents = Get<UserTalent>();
  const auto next = [&talents](int group) { return talents.GetNextDRtalent(group)->Id; };
  EXPECT_EQ((std::vector{next(10), next(11)}), (std::vector{1003, 1101}));

  Push("NsTalentUpgrade talentId: 1004 talentPoint: 2");
  EXPECT_EQ(talents.m_TalentDic.at(10), 1004);
  EXPECT_EQ(talents.m_iTalentPoint, 2);
  EXPECT_EQ(next(10), 1005);
  Push("NsTalentUpgrade talentId: 1005 talentPoint: 1");
  EXPECT_EQ(next(10), 1005);
}

TEST_F(FleetTest, PuttingOnAPartReturnsTheOldOneToTheHold) {
  LogIn();
  Push("NsRespondPartInfo parts { partId: 1 tableId: 101 }");
  Push("NsRespondPartList parts { partId: 2 tableId: 102 } parts { partId: 3 tableId: -1 }");
  Push("NsRespondPutOnPart part { partId: 2 tableId: 102 }");

  const AdmiralConfig& ship = Get<AdmiralConfig>();
  EXPECT_EQ(ship.GetEquipedPart(Msg::EAdmiralPart{1})->Id, 2);
  EXPECT_TRUE(ship.TryGetPart(1));
  EXPECT_EQ(ship.GetPartCount(Msg::EAdmiralPart{1}), 1);
}

// A part of exactly the admiral's level may be worn: it is listed with the lower ones, the higher level first, and
// before a part above the admiral's level.
TEST_F(FleetTest, APartOfTheAdmiralsOwnLevelIsListedAsWearable) {
  m_Tables.Set<DRPartsown>("#Id\tLevel\n1\t4\n2\t5\n3\t6");
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().Level = 5;
  LogIn(snapshot);
  const AdmiralConfig::Part below(Msg::PbPart({.TableId = 1})), own(Msg::PbPart({.TableId = 2})),
      above(Msg::PbPart({.TableId = 3}));
  EXPECT_LT(own.CompareTo(below), 0);
  EXPECT_LT(below.CompareTo(above), 0);
  EXPECT_LT(own.CompareTo(above), 0);
  const AdmiralConfig::Part alike(Msg::PbPart({.TableId = 2}));
  EXPECT_EQ(own.CompareTo(alike), 0) << "two parts of one level keep their order";
}

// A part's strengthening is read level by level, from its first, and what the next level adds to its power is shown
// up to the last level, after which there is none.
TEST_F(FleetTest, APartsStrengtheningIsReadLevelByLevelUpToItsLast) {
  std::string levels;
  for (int level = 1; level <= 10; ++level) levels += Format("{0}{1},0,0,0,0,0,0", level > 1 ? "|" : "", level * 10);
  m_Tables.Set<DRIntensivedata>("#Id\tintensiveData\n10\t" + levels);
  m_Tables.Set<DRPartsown>("#Id\tLevel\tOwnAttributesType\n10\t1\t1");
  m_Tables.Set<DRPartsattributelibrary>("#Id\tBattlepower\n1\t2");
  LogIn();
  for (const auto& [level, value] : {std::pair(0, 0), {1, 10}, {2, 20}, {10, 100}, {11, 0}})
    EXPECT_EQ(AdmiralConfig::GetPartIntensiveAttr(10, level), value) << level;

  // Each level adds 10 of an attribute worth 2.
  for (const auto& [level, gain] : {std::pair(3, 20), {9, 20}, {10, 0}}) {
    const AdmiralConfig::Part part(Msg::PbPart({.TableId = 10, .Level = level}));
    EXPECT_EQ(part.GetIntensiveBattlePowerDifference(), gain) << level;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
