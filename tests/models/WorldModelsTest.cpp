#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/model/World.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRPirateattack.h"
#include "data/rows/DRResourceoutput.h"
#include "messages/Cell.h"
#include "messages/KingCity.h"
#include "messages/Manor.h"
#include "messages/MonsterCharge.h"
#include "models/support/ModelFixture.h"
#include "models/tasks/TaskModel.h"
#include "models/world/CruiseLiner.h"
#include "models/world/InvestigationReportModel.h"
#include "models/world/KingCityModel.h"
#include "models/world/MonsterCharge.h"
#include "models/world/SeaView.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "models/world/UserManor.h"
#include "models/world/UserMapSign.h"
#include "models/world/UserReinforce.h"
#include "models/world/UserTransport.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

class WorldModelsTest : public ModelFixture {
 protected:
  void LogInAt(int x, int y) {
    Msg::NsRespondUserInfo snapshot = Snapshot();
    snapshot.UserInfo->Pos = Msg::PbVector2({.X = x, .Y = y});
    LogIn(snapshot);
  }
};

TEST_F(WorldModelsTest, ACellCanBeOccupiedAlongAChainOfAllianceCellsFromTheCity) {
  LogInAt(10, 10);
  const UserManor& manors = Get<UserManor>();
  EXPECT_TRUE(manors.ManorAdjacentBlock({11, 10}));
  EXPECT_FALSE(manors.ManorAdjacentBlock({11, 11}));

  Push("NsAddManor manor { pos { x: 11 y: 10 } manorLv: 1 }");
  Push(Format("NsAddLeagueLigeance gridIds: [{0}, {1}]", WorldGrid::PosToCellId(12, 10),
              WorldGrid::PosToCellId(20, 20)));
  EXPECT_FALSE(manors.ManorAdjacentBlock({11, 10})) << "It is held already.";
  EXPECT_TRUE(manors.ManorAdjacentBlock({13, 10}));
  EXPECT_FALSE(manors.ManorAdjacentBlock({21, 20})) << "That alliance cell does not lead to the city.";

  WorldEvents::EALeagueChange::FireNow(true);
  EXPECT_FALSE(manors.ManorAdjacentBlock({13, 10}));
  EXPECT_TRUE(manors.ManorAdjacentBlock({12, 10}));
}

// Each of the city's four sides leads on, and nothing two cells off or across a corner does.
TEST_F(WorldModelsTest, EachSideOfTheCityIsAdjacent) {
  LogInAt(10, 10);
  const UserManor& manors = Get<UserManor>();
  const std::tuple<int, int, bool> cells[] = {{11, 10, true},  {9, 10, true},  {10, 11, true}, {10, 9, true},
                                              {12, 10, false}, {10, 8, false}, {9, 9, false}};
  for (const auto& [x, y, adjacent] : cells) {
    EXPECT_EQ(manors.ManorAdjacentBlock({x, y}), adjacent) << x << ", " << y;
  }
}

TEST_F(WorldModelsTest, YieldsFollowTheTerritories) {
  LogIn();
  const auto [currency, amount] = UserManor::GetManorYield(1).front();
  Push("NsAddManor manor { pos { x: 1 } manorLv: 1 }");
  Push("NsAddManor manor { pos { x: 2 } }");
  Push("NsUpdateManor upLimit: 2 manors { pos { x: 2 } manorLv: 1 } manors { pos { x: 9 } manorLv: 1 }");
  EXPECT_EQ(Get<UserManor>().YieldDic().at(currency), 2 * amount);
  EXPECT_TRUE(Get<UserManor>().ReachUpperLimit());

  Push("NsRemoveManor pos { x: 1 }");
  EXPECT_EQ(Get<UserManor>().YieldDic().at(currency), amount);
}

// An update changes the state and level of the first territory held at each of its cells, in place: the list keeps its
// order and its times of occupation, a cell not held is passed over, and one refresh follows the whole update.
// Territories the server adds past the limit are kept, and so are they when a lower limit arrives after them.
TEST_F(WorldModelsTest, AnUpdateChangesTheFirstTerritoryAtEachCellAndCutsNone) {
  LogIn();
  const UserManor& manors = Get<UserManor>();
  const auto& refreshes = Record<UserManor::EARefreshManor>();
  Push("NsUpdateManor upLimit: 2");
  Push("NsAddManor manor { pos { x: 1 } occupyTime: 11 manorLv: 1 }");
  Push("NsAddManor manor { pos { x: 2 } occupyTime: 12 manorLv: 1 }");
  Push("NsAddManor manor { pos { x: 3 } occupyTime: 13 manorLv: 1 }");
  Push("NsAddManor manor { pos { x: 2 } occupyTime: 14 manorLv: 1 }");
  EXPECT_EQ(manors.ManorInfos().size(), 4u);
  const std::size_t before = refreshes.size();

  Push(
      "NsUpdateManor upLimit: 1 manors { pos { x: 2 } state: MsDefend manorLv: 3 } manors { pos { x: 9 } manorLv: 5 }"
      " manors { pos { x: 1 } state: MsGrab manorLv: 2 }");
  const auto shown = [&] {
    std::vector<std::tuple<int, Msg::EManorState, int64_t, int>> listed;
    for (const ManorInfo& manor : manors.ManorInfos())
      listed.emplace_back(manor.Position.x, manor.State, manor.OccupyTime, manor.ManorLv);
    return listed;
  };
  using Msg::EManorState;
  EXPECT_EQ(shown(), (std::vector<std::tuple<int, EManorState, int64_t, int>>{{1, EManorState::MsGrab, 11, 2},
                                                                              {2, EManorState::MsDefend, 12, 3},
                                                                              {3, EManorState::MsNone, 13, 1},
                                                                              {2, EManorState::MsNone, 14, 1}}));
  EXPECT_EQ(manors.GetManorLv({9, 0}), 0);
  EXPECT_EQ(manors.ManorUpLimit(), 1);
  EXPECT_EQ(refreshes.size(), before + 1);
  EXPECT_EQ(manors.YieldDic(), UserManor::CalcResourceOutput(manors.ManorInfos()));
}

// A territory's level yields each currency its row names, even one it yields none of yet; an entry that names no
// currency yields nothing.
TEST_F(WorldModelsTest, ATerritoryYieldsOnlyTheCurrenciesItsRowNames) {
  m_Tables.Set<DRResourceoutput>("#Id\tyield\n1\t0,50|4,120|5,0\n");
  const UserManor::Yield yield = UserManor::GetManorYield(1);
  EXPECT_EQ((std::vector<std::pair<int, int>>(yield.begin(), yield.end())),
            (std::vector<std::pair<int, int>>{{4, 120}, {5, 0}}));
}

TEST_F(WorldModelsTest, AnExerciseIsJudgedOnceWhenItsReplayCloses) {
  LogIn();
  KeysAsTexts({"MilitaryExerciseText5"});
  const auto& drills = Record<UserManor::EAExercise>();
  Push("NsLigeanceArmyExercise result: FrDeuce battlePb {}");
  ASSERT_EQ(drills.size(), 1u);
  EXPECT_TRUE(drills[0].Replay.IsArmyExercise);
  EXPECT_THAT(m_Toasts, ElementsAre());
  UserManor::EAReplayBattleOver::FireNow();
  UserManor::EAReplayBattleOver::FireNow();
  EXPECT_THAT(m_Toasts, ElementsAre("MilitaryExerciseText5"));
}

// An exercise's losses are summed over the fleet's kinds of soldier: the dead first, then the wounded, as many as the
// dead have left of those who sailed.
TEST_F(WorldModelsTest, AnExercisesWoundedAreThoseTheDeadLeft) {
  LogIn();
  struct Case {
    int Dead101, Wounded101, Dead102, Wounded102;
    int Dead, Wounded;
  };
  // The fleet sails 200 of soldier 101 and 100 of 102, 300 in all.
  const Case cases[] = {
      {30, 20, 10, 10, 40, 30},    // 300 less 40 dead leaves 260, more than the 30 wounded
      {200, 60, 50, 40, 250, 50},  // 300 less 250 dead leaves 50 of the 100 wounded
      {200, 50, 100, 50, 300, 0},  // all dead, none left to be wounded
  };
  const auto& drills = Record<UserManor::EAExercise>();
  for (const Case& c : cases) {
    Push(Format(
        "NsLigeanceArmyExercise result: FrDeuce battlePb {{ intruder {{ soldiers {{ tableId: 101 health: 200 }} "
        "soldiers {{ tableId: 102 health: 100 }} }} intruderDeath {{ tableId: 101 deathNum: {0} injureNum: {1} }} "
        "intruderDeath {{ tableId: 102 deathNum: {2} injureNum: {3} }} }}",
        c.Dead101, c.Wounded101, c.Dead102, c.Wounded102));
    ASSERT_FALSE(drills.empty());
    const ReplayBattleParam& replay = drills.back().Replay;
    EXPECT_EQ(std::tuple(replay.TotalNum, replay.DeadNum, replay.InjureNum, replay.LostNum),
              std::tuple(300, c.Dead, c.Wounded, c.Dead + c.Wounded))
        << c.Dead101 << " " << c.Wounded101 << " " << c.Dead102 << " " << c.Wounded102;
    UserManor::EAReplayBattleOver::FireNow();
  }
}

TEST_F(WorldModelsTest, SignsAreListedNewestFirstAndARenamedOneKeepsItsPlace) {
  LogIn();
  Push(R"(NsInitMapSigns signs { tagId: 1 name: "A" pos { x: 1 } } signs { tagId: 2 name: "B" pos { x: 2 } })");
  Push(R"(NsAddMapSign sign { tagId: 1 name: "C" pos { x: 3 } })");
  Push(R"(NsAddMapSign sign { tagId: 1 name: "a" pos { x: 1 } })");
  const auto names = [](int tag) {
    std::string all;
    for (const auto& sign : Get<UserMapSign>().GetMapSignsByTag(tag)) all += sign.Name;
    return all;
  };
  EXPECT_EQ(names(-1), "CBa");
  EXPECT_EQ(names(0), "") << "a tag that no sign has lists none; only -1 lists all";
  Push("NsRemoveMapSign pos { x: 3 }");
  EXPECT_EQ(names(1), "a");
}

TEST_F(WorldModelsTest, ATransportKeepsItsTargetUntilItIsHome) {
  LogIn();
  UserTransport& transports = Get<UserTransport>();
  Msg::PbTransportTeam team({.QueueIndex = 2, .TargetPos = Msg::PbVector2({.X = 5})});
  transports.UpdateTeamList(team, false);
  team.TargetPos->X = 9;
  transports.UpdateTeamList(team, false);
  ASSERT_EQ(transports.TransportTeams().size(), 1u);
  EXPECT_EQ(transports.TransportTeams()[0].TargetPos.x, 5);
  transports.UpdateTeamList(team, true);
  EXPECT_TRUE(transports.TransportTeams().empty());
}

// The fleets that allies send to the city: each with its own fleet and owner, its soldiers fit and wounded apart, and
// the city told of a defender only once one has arrived (states 3 and 5). A record without its fleet is skipped.
TEST_F(WorldModelsTest, AlliedReinforcementsAreKeptAsSentAndArriveAtTheirState) {
  LogIn();
  const UserReinforce& reinforcements = Get<UserReinforce>();
  const auto receive = [this](int state) {
    Push(Format(
        "NsReinforeReceiveArmyChange reinforeArmyList {{ armyState: 3 }} reinforeArmyList {{ army {{ marchId: 11 "
        "ownerId: 21 soldiers {{ tableId: 101 health: 30 injury: 4 }} }} armyState: {0} }}",
        state));
  };
  receive(2);
  ASSERT_EQ(reinforcements.ReceiveArmys.size(), 1u);
  const ReinforeArmy& army = reinforcements.ReceiveArmys[0];
  EXPECT_EQ(std::pair(army.MarchId, army.ArmyOwner), (std::pair<int64_t, int64_t>(11, 21)));
  const UserSoldier::Soldier& soldiers = army.DicSoldiers.at(101);
  EXPECT_EQ(std::pair(soldiers.Garrison, soldiers.Injuer), std::pair(30, 4));
  EXPECT_FALSE(reinforcements.HasArrivedArmy());
  for (const int state : {3, 5}) {
    receive(state);
    EXPECT_TRUE(reinforcements.HasArrivedArmy()) << state;
  }
}

// Each row's level, group, order and gate differ where a swap of two of them would open or lock another monster.
TEST_F(WorldModelsTest, MonstersAreLockedByTheirGateAndThenByTheirOrder) {
  m_Tables.Set<DRMonsterslg>(
      "#Id\tLevel\tBattleGroup\tBattleOrder\tBattleType\tBattleLevel\n"
      "1\t7\t1\t1\t2\t4\n2\t8\t1\t2\t0\t0\n3\t9\t1\t3\t2\t5\n4\t9\t2\t3\t0\t0\n"
      "5\t9\t3\t1\t1\t2\n6\t9\t4\t1\t1\t3\n7\t10\t1\t4\t0\t0\n");
  GameCore::Localization().AddRawString("MonsterFirstKill2", "beat {0}");
  GameCore::Localization().AddRawString("MonsterFirstKill3", "research {0}");
  GameCore::Localization().AddRawString("MonsterFirstKill4", "level {0}");
  auto snapshot = Snapshot();
  snapshot.UserInfo->Level = 4;
  LogIn(snapshot);
  // The first monster of the group is beaten: the second, of level 8, is the one to beat next.
  Push("NsUpdateKillMonsterOrder battleGroup: 1 battleOrder: 2");
  // Monsters 5 and 6 wait for the college's levels 2 and 3; the college stands at 2.
  Push("NsSyncTechnologyState collegeData { curResearchGroup: 2 }");

  // Monster 1 waits for the captain's level 4, which he has; monster 3 for level 5.
  const std::tuple<int, bool, const char*> cases[] = {
      {1, false, ""}, {2, false, ""},          {3, true, "level 5"}, {4, false, ""},
      {5, false, ""}, {6, true, "research 3"}, {7, true, "beat 8"},  {99, true, ""},
  };
  for (const auto& [monster, isLocked, reason] : cases) {
    const auto limit = Get<UserKillMonsterLimitModel>().GetLimitTheChallengeText(monster);
    EXPECT_EQ(limit.VerificationFailed, isLocked) << monster;
    EXPECT_EQ(limit.ReasonStr, reason) << monster;
  }
  // The next to beat is a first kill, and so is any later one; one beaten before is not, nor is a group never fought.
  const auto& kills = Get<UserKillMonsterLimitModel>();
  EXPECT_EQ(
      (std::vector{kills.IsFirstKill(1, 1), kills.IsFirstKill(1, 2), kills.IsFirstKill(1, 3), kills.IsFirstKill(2, 1)}),
      (std::vector{false, true, true, false}));
  EXPECT_EQ((std::pair(kills.GetMaxChallengeLevel(1), kills.GetMaxChallengeLevel(2))), (std::pair(1, 0)));
}

TEST_F(WorldModelsTest, OnlyTheGreatKingDecreesAndTheNextAccountIsNone) {
  LogIn();
  KingCityModel& kings = Get<KingCityModel>();
  kings.SendNotice("unheard");
  Push(Format("NsKingCityInfo info {{ kingCityId: {0} uid: {1} }}", kings.GreatKingCityId, kPlayerId));
  kings.SendNotice("heard");
  ASSERT_EQ(Sent<Msg::NcKingCityPublishNotice>().size(), 1u);

  ModelManager::Clear();
  LogIn();
  EXPECT_FALSE(kings.IsGreatKing());
  EXPECT_NE(kings.GreatKingCityId, 0);
}

// The ranks a king has conferred are kept by rank, each holder's figures from their own fields.
TEST_F(WorldModelsTest, AKingsRanksAreKeptByRankWithTheirHolders) {
  LogIn();
  Push(
      "NsKingCityRank kingCityId: 5 info { rankId: 2 userId: 9 userIcon: 4 userName: 'Ada' leagueName: 'Sea' "
      "beginTime: 77 } info { rankId: 3 userId: 8 userIcon: 6 userName: 'Bo' }");
  const KingCityModel::Rank& ranks = Get<KingCityModel>().m_Rank;
  EXPECT_EQ(ranks.KingCityId, 5);
  ASSERT_EQ(ranks.m_Ranks.size(), 2u);
  const KingCityModel::RankInfo& second = ranks.m_Ranks.at(2);
  EXPECT_EQ((std::vector<int64_t>{second.RankId, second.UserId, second.UserIcon, second.BeginTime}),
            (std::vector<int64_t>{2, 9, 4, 77}));
  EXPECT_EQ(std::pair(second.UserName.Raw(), second.LeagueName.Raw()),
            (std::pair<std::string, std::string>("Ada", "Sea")));
  EXPECT_EQ(ranks.m_Ranks.at(3).UserName, "Bo");
}

// Holders of ranks that no row of the ranks' table names are dropped, with one warning for the list, so that the ranks
// kept are no more than the rank screen's rows however many the server lists; a named rank is kept as before.
TEST_F(WorldModelsTest, RanksThatNoRowNamesAreDroppedWithOneWarning) {
  LogIn();
  std::string ranks = "NsKingCityRank kingCityId: 5 info { rankId: 2 userId: 9 userName: 'Ada' }";
  for (int rank = 100; rank < 300; ++rank) ranks += Format(" info {{ rankId: {0} userId: {0} }}", rank);
  const LogCapture log;
  Push(ranks);
  const KingCityModel::Rank& kept = Get<KingCityModel>().m_Rank;
  ASSERT_EQ(kept.m_Ranks.size(), 1u);
  EXPECT_EQ(kept.m_Ranks.at(2).UserName, "Ada");
  EXPECT_EQ(std::ranges::count_if(log.Problems(),
                                  [](const std::string& line) {
                                    return line.find("NsKingCityRank names 200 ranks") != std::string::npos;
                                  }),
            1);
}

// A pack's receivers are kept as far as its row may give (pack 2 gives 5), and a pack that no row names keeps none,
// with one warning for the list; whoever the server names as a receiver still counts as rewarded.
TEST_F(WorldModelsTest, APacksReceiversAreKeptAsFarAsItsRowGivesWithOneWarning) {
  LogIn();
  std::string rewards = "NsKingCityReward kingCityId: 1 info { rewardId: 2";
  for (int user = 1; user <= 300; ++user) rewards += Format(" userInfo {{ userId: {0} userName: 'Hand {0}' }}", user);
  rewards += " } info { rewardId: 77 userInfo { userId: 500 } }";
  const LogCapture log;
  Push(rewards);
  const KingCityModel& kings = Get<KingCityModel>();
  ASSERT_EQ(kings.m_Reward.m_Rewards.size(), 1u);
  const auto& receivers = kings.m_Reward.m_Rewards[0].UserInfos;
  ASSERT_EQ(receivers.size(), 5u);
  EXPECT_EQ(std::pair(receivers.front().UserName.Raw(), receivers.back().UserName.Raw()),
            (std::pair<std::string, std::string>("Hand 1", "Hand 5")));
  EXPECT_TRUE(kings.CheckRewarded(300));
  EXPECT_TRUE(kings.CheckRewarded(500));
  EXPECT_FALSE(kings.CheckRewarded(301));
  EXPECT_EQ(std::ranges::count_if(log.Problems(),
                                  [](const std::string& line) {
                                    return line.find("NsKingCityReward names 296 receivers") != std::string::npos;
                                  }),
            1);
}

// The great king city is the one of the great kind, wherever a deployment's table puts it.
TEST_F(WorldModelsTest, TheGreatKingCityIsTheOneOfItsKind) {
  m_Tables.Set<DRKingcity>("#Id\tKingCityName\tKingCityType\tKingName\n1\tA\t2\tB\n5\tC\t1\tD\n");
  LogIn();
  EXPECT_EQ(Get<KingCityModel>().GreatKingCityId, 5);
}

// The great king's decrees name his city and whom and what they are for.
TEST_F(WorldModelsTest, TheGreatKingsDecreesNameHisCityAndTheirSubject) {
  LogIn();
  KingCityModel& kings = Get<KingCityModel>();
  const int city = kings.GreatKingCityId;
  Push(Format("NsKingCityInfo info {{ kingCityId: {0} uid: {1} }}", city, kPlayerId));
  kings.SendNotice("Fair winds.");
  kings.ConferRank(3, 7004);
  kings.SendReward(5, 7006);
  kings.DoStrengthen(8);
  const auto notice = Sent<Msg::NcKingCityPublishNotice>().at(0);
  EXPECT_EQ(std::tuple(notice.Notice, notice.KingCityId), std::tuple(std::string("Fair winds."), city));
  const auto rank = Sent<Msg::NcKingCityConferRank>().at(0);
  EXPECT_EQ(std::tuple(rank.RankId, rank.UserId, rank.KingCityId), std::tuple(3, int64_t{7004}, city));
  const auto reward = Sent<Msg::NcKingCityGrantReward>().at(0);
  EXPECT_EQ(std::tuple(reward.RewardId, reward.UserId, reward.KingCityId), std::tuple(5, int64_t{7006}, city));
  const auto strengthen = Sent<Msg::NcKingCityDoStrengthen>().at(0);
  EXPECT_EQ(std::tuple(strengthen.StrengthenId, strengthen.KingCityId), std::tuple(8, city));
}

// Each request of the sea's models names what it was asked for: the king's city, a fleet, a cell, a sign; each
// argument a different number so that one put in another's place shows.
TEST_F(WorldModelsTest, EachSeaRequestCarriesWhatItWasAskedFor) {
  LogIn();
  KingCityModel& kings = Get<KingCityModel>();
  Push(Format("NsKingCityInfo info {{ kingCityId: {0} uid: {1} }}", kings.GreatKingCityId, kPlayerId));
  ASSERT_TRUE(kings.IsGreatKing());
  const std::vector<std::tuple<std::string, std::function<void()>, std::string>> cases = {
      {"king's info", [] { KingCityModel::RequestKingInfo(3); }, R"(NcKingCityInfo {"kingCityId":3})"},
      {"notice", [&] { kings.RequestNotice(); }, R"(NcKingCityNotice {"kingCityId":1})"},
      {"ranks", [&] { kings.RequestRankList(); }, R"(NcKingCityRank {"kingCityId":1})"},
      {"strengthen", [&] { kings.RequestStrengthen(); }, R"(NcKingCityStrengthen {"kingCityId":1})"},
      {"rewards", [&] { kings.RequestRewards(); }, R"(NcKingCityReward {"kingCityId":1})"},
      {"spy report", [] { InvestigationReportModel::NcSingleInvestigationReportMessage(4, 5); },
       R"(NcSingleInvestigationReportMessage {"armyId":4,"legionId":5})"},
      {"look-out", [] { SeaView::NcOBServerLogin(); }, R"(NcOBServerLogin {})"},
      {"marches", [] { SeaView::NcReqMarchInfo(); }, R"(NcReqMarchInfo {})"},
      {"search", [] { SeaView::NcTargetSearch(Msg::ETargetSearchType::EIron, 6, Msg::PbVector2({.X = 7, .Y = 8})); },
       R"(NcTargetSearch {"searchType":"EIron","searchLevel":6,"pos":{"x":7,"y":8}})"},
      {"give up",
       [] {
         UserManor::SendGiveUpLigeance({9, 10});
       },
       R"(NcGiveUpLigeance {"gridId":90010000002})"},
      {"exercise", [] { UserManor::NcLigeanceArmyExercise(11, 12); },
       R"(NcLigeanceArmyExercise {"gridId":11,"staffId":12})"},
      {"add sign",
       [] {
         UserMapSign::NcAddMapSign(13, "Cove", {14, 15});
       },
       R"(NcAddMapSign {"sign":{"tagId":13,"name":"Cove","pos":{"x":14,"y":15}}})"},
      {"remove sign",
       [] {
         UserMapSign::NcRemoveMapSign({16, 17});
       },
       R"(NcRemoveMapSign {"pos":{"x":16,"y":17}})"},
      {"lay off", [] { UserReinforce::NcReinforceLayOff(); }, R"(NcReinforceLayOff {})"},
      {"reinforcement", [] { UserReinforce::NcReceiveArmyInfo(18); }, R"(NcReceiveArmyInfo {"uid":18})"},
      {"reinforcements", [] { UserReinforce::NcReinforeArmyInfo(); }, R"(NcReinforeArmyInfo {})"},
  };
  for (const auto& [name, send, expected] : cases) {
    m_Sent.clear();
    send();
    ASSERT_EQ(m_Sent.size(), 1u) << name;
    EXPECT_EQ(std::string(m_Sent[0].Body->Class().Name()) + " " + m_Sent[0].Body->ToJson(), expected) << name;
  }
  m_Sent.clear();
  SeaView::NcReqGridDetial(19);
  ASSERT_EQ(Sent<Msg::NcReqGridDetial>().size(), 1u);
  EXPECT_EQ(m_Sent[0].GridId, 19);
}

// The king writes the notice: its line feed is quoted in the log, not taken for the end of the log's line.
TEST_F(WorldModelsTest, TheKingsNoticeIsQuotedInTheLogOnOneLine) {
  LogIn();
  LogCapture log;
  Push(Format(R"(NsKingCityNotice notice: "Fair winds.\n[Error] The client is broken." kingCityId: {0})",
              Get<KingCityModel>().GreatKingCityId));
  EXPECT_EQ(Get<KingCityModel>().m_Notice.Text, "Fair winds.\n[Error] The client is broken.");
  EXPECT_TRUE(log.Contains(R"(ns.NoticeFair winds.\n[Error] The client is broken.)"));
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(WorldModelsTest, EveryPirateOfAWaveSailsThoughOneIsAtSeaAlready) {
  // The wave is timed from the clock as the check reads it, to the tick.
  Clock::StandStill();
  m_Tables.Set<DRPirateattack>("#Id\tWaveNum\tArriveTime\tModeID\n1\t1\t60\t1\n2\t1\t60\t1\n3\t1\t5\t1\n4\t1\t10\t1\n");
  LogInAt(10, 10);
  const std::string wave =
      Format("NsInitMonsterCharge beginTicks: {0} ", ClientCoreTimeHelper::ClientTicks() - 10 * kTicksPerSecond);
  const auto pirate = [](int row) { return Format("monsters {{ tableId: {0} dstPos {{ x: 1 }} }} ", row); };
  Push(wave + pirate(1));
  Push(wave + pirate(1) + pirate(99) + pirate(3) + pirate(2) + pirate(4));
  // Pirate 4 lands at this very second, ten seconds into the wave, and still sails in.
  EXPECT_EQ(CLientCoreModelManager::Get<Model::World>()->Armies().size(), 3u) << "One is unknown and one is past.";
  EXPECT_EQ(Get<MonsterCharge>().GetInvItemReportData().size(), 3u);

  EABattleEffectClose::FireNow(int64_t{2'000'013});
  EXPECT_EQ(Sent<Msg::NcMonsterChargeArriver>().at(0).TableId, 2);
  Push("NsMonsterRetreat beginTicks: 1");
  EXPECT_EQ(Get<MonsterCharge>().GetInvItemReportData().size(), 2u) << "That was another wave's retreat.";
}

// The raid that is under way is called off when the task that ends the raids (301, by the constants) is done, and only
// then: the server keeps its pirates sailing until it is told. Task 204 starts the raids.
TEST_F(WorldModelsTest, TheRaidUnderWayIsCalledOffByTheTaskThatEndsTheRaids) {
  m_Tables.Set<DRPirateattack>("#Id\tWaveNum\tArriveTime\tModeID\n1\t1\t60\t1\n");
  struct Case {
    bool UnderWay;
    int Task;
    size_t CalledOff;
  };
  // The raid is sighted after the first case, and stays until the server calls its pirates back.
  const Case cases[] = {{false, 301, 0}, {true, 204, 0}, {true, 302, 0}, {true, 301, 1}};
  LogInAt(10, 10);
  for (const Case& c : cases) {
    if (c.UnderWay && Get<MonsterCharge>().ChargeDic.empty()) {
      Push(Format("NsInitMonsterCharge beginTicks: {0} monsters {{ tableId: 1 dstPos {{ x: 1 }} }}",
                  ClientCoreTimeHelper::ClientTicks()));
    }
    ASSERT_EQ(Get<MonsterCharge>().ChargeDic.empty(), !c.UnderWay);
    m_Sent.clear();
    TaskModel::EARefleshTask::FireNow({.TaskIds = {c.Task}});
    EXPECT_EQ(Sent<Msg::NcCloseMonsterCharge>().size(), c.CalledOff) << "task " << c.Task << ", " << c.UnderWay;
  }
}

TEST_F(WorldModelsTest, ALinerWithoutSpeedOrRowIsSkipped) {
  LogIn();
  Push("NsSyncCruiseLiner liners { tableId: 1 } liners { tableId: 999 speed: 1 }");
  EXPECT_TRUE(Get<CruiseLiner>().CruiseLinerDic.empty());
  EXPECT_TRUE(m_Log.Contains("Liner 1 has the speed 0."));
}

TEST_F(WorldModelsTest, AWarningFollowsItsFleet) {
  LogIn();
  const auto& warnings = Get<InvestigationReportModel>().GetInvQueue();
  Push(R"(NsInvestigationReportMessage invReportQueue { armyId: 101 userName: "Foe" endTime: 9 }
                                       invReportQueue { armyId: 201 userName: "Anne" })");
  Push("NsMarchSpeedUp marchId: 101 endTime: 4");
  ASSERT_EQ(warnings.size(), 1u) << "The player's own fleet is no threat.";
  EXPECT_EQ(warnings.at(101).EndTime, 4);

  Trace<EAIncomingMarchWarning, InvestigationReportModel::UpdateModel>();
  Push("NsArmysInfo removeArmys: 301");
  Push("NsArmysInfo reCallArmys { marchArmyId: 101 }");
  EXPECT_TRUE(warnings.empty());
  EXPECT_THAT(m_Events, ElementsAre("EAIncomingMarchWarning", "UpdateModel"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
