#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "data/rows/DRUnionmainlevel.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/text/Shown.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueSettings.h"
#include "messages/Legion.h"
#include "messages/Player.h"
#include "models/league/League.h"
#include "models/league/LegionModel.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "models/ranking/RankModel.h"
#include "models/support/ModelFixture.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Names = std::vector<std::string>;

class LeagueTest : public ModelFixture {
 protected:
  LeagueTest() {
    m_Tables.Set<DRUnionmonster>("#Id\tChallenge\tUnionConsume\n1\t2\t0\n2\t1\t500");
    LogIn();
    Push(
        "NsLeagueBaseInfo id: 50 name: 'Sea' shortName: 'AB' authority: 1 publicMoney: 900 joinLevel: 15 "
        "language: 3 level: 4");
    Push(
        "NsLeagueMembers id: 50 members { uid: 1 name: 'Mary' remark: 'Quartermaster' battlePower: 2000000000 "
        "authority: 1 }"
        "members { uid: 2 name: 'Jack' battlePower: 2000000000 authority: 5 }");
  }
};

// What the officers wrote is kept to a bound, as it arrives in the alliance's information and in a change.
TEST_F(LeagueTest, TheNoticeAndTheNamesAreBoundedAsTheyArrive) {
  Receive(Msg::NsLeagueInfo({.LeagueId = 50, .Name = std::string(300, 'N') + "\n", .Notice = std::string(9000, 'x')}));
  Step();
  EXPECT_EQ(Get<League>().Name, std::string(64, 'N'));
  EXPECT_EQ(Get<League>().Notice.Raw().size(), 2048u);
  Receive(Msg::NsChangeNotice({.Notice = "Muster\n" + std::string(5000, 'y')}));
  Step();
  EXPECT_EQ(Get<League>().Notice.Raw().size(), 2048u);
  EXPECT_TRUE(Get<League>().Notice.Raw().starts_with("Muster\n"));
}

TEST_F(LeagueTest, ListsOfAnotherAllianceLeaveThePlayersOwnAlone) {
  Push("NsLeagueMembers id: 51 members { uid: 9 }");
  Push("NsLeagueInfo leagueId: 51 name: 'Other'");

  const League& league = Get<League>();
  EXPECT_EQ(league.GetFullName(), "[AB]Sea");
  EXPECT_EQ(league.Members.size(), 2u);
  EXPECT_EQ(league.BattlePower, 4'000'000'000);
  EXPECT_EQ(league.ChiefName, "Jack");
}

// Each of the alliance's figures comes from its own field, in its summary and in its full information.
TEST_F(LeagueTest, TheAlliancesFiguresAreEachReadFromTheirOwnField) {
  League& league = Get<League>();
  EXPECT_EQ((std::vector{league.JoinLevel, league.Language, league.Level}), (std::vector{15, 3, 4}));
  Push("NsLeagueInfo leagueId: 50 chiefName: 'Ada' desc: 'Harbour' memberCount: 12 level: 6 battlePowerLimit: 70");
  EXPECT_EQ(league.ChiefName, "Ada");
  EXPECT_EQ(league.Desc, "Harbour");
  EXPECT_EQ((std::vector{league.MemberCount, league.Level, league.BattlePowerLimit}), (std::vector{12, 6, 70}));
}

TEST_F(LeagueTest, AbdicationLeavesOnePresident) {
  Push("NsRespondAbdicate newChiefUid: 1");
  EXPECT_EQ(Get<League>().Members[0].Authority, ELeagueClass::LC_President);
  EXPECT_EQ(Get<League>().Members[1].Authority, ELeagueClass::LC_Member);
  EXPECT_EQ(Get<League>().ChiefName, "Mary");
}

TEST_F(LeagueTest, LeavingKeepsWhatWasEarnedAndClearsTheCoresCopy) {
  Push("NsChangeBounty bounty: 30");
  const auto& changes = Record<WorldEvents::EALeagueChange>();
  Push("NsLeagueLeave");

  const League& league = Get<League>();
  EXPECT_TRUE(changes.at(0).IsLeave);
  EXPECT_EQ(std::tuple(league.LeagueId, league.Authority, league.PublicMoney, league.Bounty),
            std::tuple(0, -1, 900, 30));
  EXPECT_TRUE(league.Members.empty());
  const auto core = CLientCoreModelManager::Get<ClientCoreUserModel>();
  EXPECT_EQ(std::tuple(core->LeagueId, core->ShortName), std::tuple(0, ""));
}

TEST_F(LeagueTest, ARefusedEditShowsTheWaitOnlyWhileThereIsOne) {
  KeysAsTexts({"message1146"});
  const int64_t cooldown = GetIntConst(TableConst::UnionNoticeCd) * kTicksPerSecond;
  Push(Format("NsChangeNoticeTimeLimt modifyTime: {0}",
              ClientCoreTimeHelper::ClientTicks() - cooldown + 65 * kTicksPerSecond));
  Push(Format("NsChangeNoticeTimeLimt modifyTime: {0}",
              ClientCoreTimeHelper::ClientTicks() - cooldown - kTicksPerSecond));
  EXPECT_EQ(m_Toasts, Names{"message114600:01:05"});
}

TEST_F(LeagueTest, MonsterChallengesRunOutAndComeBackWithTheDayWhileStarsStay) {
  const auto& fights = Get<UserLeagueMonsterFight>();
  EXPECT_EQ(Badge(Msg::ERedDotId::RedActivityLeagueMonster), 1);

  // The first monster may be fought twice a day.
  Push("NsConfirmLeagueMonsterFightResult monsterId: 1 winTimes: 4");
  EXPECT_TRUE(fights.HasCanFightLeagueMonster());
  Push("NsConfirmLeagueMonsterFightResult monsterId: 1 winTimes: 3");
  EXPECT_FALSE(fights.HasCanFightLeagueMonster()) << "The other monster is locked.";
  EXPECT_EQ(Badge(Msg::ERedDotId::RedActivityLeagueMonster), 0);

  Push("NsDailyTimer timerType: DtDailyRefresh");
  EXPECT_TRUE(fights.HasCanFightLeagueMonster());
  EXPECT_EQ(Badge(Msg::ERedDotId::RedActivityLeagueMonster), 1);
  Push("NsConfirmLeagueMonsterFightResult monsterId: 1 winTimes: 1");
  Push("NsUnlockLeagueMonster newUnlockId: 2 allUnlockList: 2 leagueMoney: 400");
  EXPECT_EQ(Badge(Msg::ERedDotId::RedActivityLeagueMonster), 1) << "The new monster can be fought.";
  EXPECT_EQ(fights.GetFightStar(1), 2);
  EXPECT_EQ(fights.GetFightStar(2), 0);
}

// Out of every alliance the free monster is no one's to fight, and its badge goes out.
TEST_F(LeagueTest, ACaptainOutOfEveryAllianceHasNoMonsterToFight) {
  Push("NsLeagueBaseInfo id: 0");
  EXPECT_FALSE(Get<UserLeagueMonsterFight>().HasCanFightLeagueMonster());
  EXPECT_EQ(Badge(Msg::ERedDotId::RedActivityLeagueMonster), 0);
}

// The alliances that the player has asked to join are marked, the first of the requests among them.
TEST_F(LeagueTest, EveryAllianceAskedToJoinIsMarked) {
  const auto& lists = Record<League::EALeagueList>();
  Push("NsApplyingLeague leagues { uid: 61 } leagues { uid: 62 } leagues { uid: 63 } appliedIds: [62, 63]");
  std::vector<bool> applied;
  for (const LeagueSimpleInfo& league : lists.at(0).LeagueSimples) applied.push_back(league.Applied);
  EXPECT_EQ(applied, (std::vector{false, true, true}));
}

// A monster's stars come at one, four and ten wins, each at exactly its count.
TEST_F(LeagueTest, AMonstersStarsComeAtExactlyTheirWins) {
  for (const auto& [wins, stars] : {std::pair(1, 1), {3, 1}, {4, 2}, {9, 2}, {10, 3}}) {
    Push(Format("NsConfirmLeagueMonsterFightResult monsterId: 2 winTimes: {0}", wins));
    EXPECT_EQ(Get<UserLeagueMonsterFight>().GetFightStar(2), stars) << wins;
  }
}

// A rally's orders name the player as the one who gives them.
TEST_F(LeagueTest, ARallysOrdersNameThePlayer) {
  LegionModel::DisbandLegion(5);
  LegionModel::RecallLegion(5);
  LegionModel::RecallFromLegion(5);
  LegionModel::KickFromLegion(5, 2);
  EXPECT_EQ(Sent<Msg::NcDisbandLegion>().at(0).UserId, kPlayerId);
  EXPECT_EQ(Sent<Msg::NcRecallLegion>().at(0).UserId, kPlayerId);
  EXPECT_EQ(Sent<Msg::NcRecallFromLegion>().at(0).UserId, kPlayerId);
  EXPECT_EQ(Sent<Msg::NcKickFromLegion>().at(0).KickerId, kPlayerId);

  // A rally called or joined, and the list asked for, name him too, beside what he chose.
  LegionModel::LaunchLegion(31, 34, 0, 300, true, 1, {});
  LegionModel::JoinLegion(6, false, 2, {});
  LegionModel::SyncLegions();
  const auto launched = Sent<Msg::NcAssembleLegion>().at(0);
  EXPECT_EQ((std::vector<int64_t>{launched.UserId, launched.Destination, launched.TargetPlayer, launched.Latency}),
            (std::vector<int64_t>{kPlayerId, 31, 34, 300}));
  EXPECT_TRUE(launched.BreakShield);
  const auto joined = Sent<Msg::NcJoinLegion>().at(0);
  EXPECT_EQ(std::pair(joined.UserId, joined.LegionId), (std::pair<int64_t, int64_t>(kPlayerId, 6)));
  EXPECT_EQ(Sent<Msg::NcSyncLegion>().at(0).UserId, kPlayerId);
}

TEST_F(LeagueTest, ALegionKeepsItsRecordThroughASync) {
  const auto& legions = Get<LegionModel>();
  Push("NsSyncLegion legions { id: 1 } legions { id: 2 }");
  const auto held = legions.GetLegion(2);

  const int64_t launch = Clock::Now().AddSeconds(-100.7).Ticks();
  Push(Format("NsSyncLegion legions {{ id: 2 latency: 300 launchTime: {0} }} legions {{ id: 3 }}", launch));
  Push("NsLegionUpdated legion { id: 4 }");
  EXPECT_EQ(legions.Legions().size(), 2u);
  EXPECT_EQ(legions.Legions().front(), held);
  EXPECT_EQ(held->TimeLeft(), 200);

  // Every cell and captain of a rally is read from its own field.
  Push("NsLegionUpdated legion { id: 2 origin: 31 destination: 32 commander: 33 targetPlayer: 34 targetCreep: 35 }");
  EXPECT_EQ((std::vector<int64_t>{held->Id, held->Origin, held->Destination, held->Commander, held->TargetPlayer,
                                  held->TargetCreep}),
            (std::vector<int64_t>{2, 31, 32, 33, 34, 35}));
}

// A sync lists the rallies in its own order. One already held keeps its record, brought up to date; one the sync does
// not name is dropped; one it names twice that was not held comes as two records, and the next sync keeps the first.
TEST_F(LeagueTest, ASyncListsItsRalliesInItsOrderOnTheRecordsHeld) {
  const auto& legions = Get<LegionModel>();
  const auto ids = [&] {
    std::vector<int64_t> listed;
    for (const auto& legion : legions.Legions()) listed.push_back(legion->Id);
    return listed;
  };
  Push("NsSyncLegion legions { id: 1 } legions { id: 2 } legions { id: 3 }");
  const auto first = legions.GetLegion(1);
  const auto third = legions.GetLegion(3);

  Push("NsSyncLegion legions { id: 3 latency: 60 } legions { id: 4 } legions { id: 1 state: Marching }");
  EXPECT_EQ(ids(), (std::vector<int64_t>{3, 4, 1}));
  EXPECT_EQ(legions.Legions()[0], third);
  EXPECT_EQ(third->Latency, 60);
  EXPECT_EQ(legions.Legions()[2], first);
  EXPECT_EQ(first->State, Msg::LegionState::Marching);
  EXPECT_NE(legions.Legions()[1], first);
  EXPECT_NE(legions.Legions()[1], third);
  EXPECT_FALSE(legions.GetLegion(2));

  Push("NsSyncLegion legions { id: 5 latency: 1 } legions { id: 5 latency: 2 }");
  ASSERT_EQ(ids(), (std::vector<int64_t>{5, 5}));
  const auto once = legions.Legions()[0];
  EXPECT_NE(once, legions.Legions()[1]);
  Push("NsSyncLegion legions { id: 5 latency: 3 }");
  EXPECT_EQ(legions.Legions(), std::vector<Ref<LegionModel::Legion>>{once});
  EXPECT_EQ(once->Latency, 3);

  Push("NsSyncLegion");
  EXPECT_TRUE(legions.Legions().empty());
}

// A rally's launch from the server at the ends of its field: its seconds left stop at an int's limits, on both sides.
// They are counted on the server's clock, which here stands an hour ahead of the device's.
TEST_F(LeagueTest, ARallysTimeLeftStopsAtTheLimitsOfAnInt) {
  // Each rally is timed from the clock as the check reads it, to the tick.
  Clock::StandStill();
  ClientCoreTimeHelper::SetTimeDiff(Clock::Now().AddSeconds(3600).Ticks());
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    int64_t Launch;
    int Latency;
    int Left;
  } cases[] = {
      {now - 100 * kTicksPerSecond, 300, 200},
      {now + 10 * kTicksPerSecond, 300, 310},
      {std::numeric_limits<int64_t>::min(), 300, kLeast},
      {std::numeric_limits<int64_t>::max(), 300, kMost},
      {now + kTicksPerSecond, kMost, kMost},
      {now - kTicksPerSecond, kLeast, kLeast},
  };
  for (const auto& c : cases) {
    const LegionModel::Legion legion{.LaunchTime = c.Launch, .Latency = c.Latency};
    EXPECT_EQ(legion.TimeLeft(), c.Left) << c.Launch << " " << c.Latency;
  }
}

// A time of editing from the server at the ends of its field: one long past leaves no wait, and one ahead of the clock
// waits the whole cooldown of five minutes, no more.
TEST_F(LeagueTest, ARefusedEditWaitsNoLongerThanTheCooldownWhateverItsTime) {
  KeysAsTexts({"message1146"});
  const struct {
    int64_t Modified;
    Names Toasts;
  } cases[] = {
      {std::numeric_limits<int64_t>::min(), {}},
      {std::numeric_limits<int64_t>::max(), {"message114600:05:00"}},
      {ClientCoreTimeHelper::ClientTicks() + 3600 * kTicksPerSecond, {"message114600:05:00"}},
      {ClientCoreTimeHelper::ClientTicks() - 299 * kTicksPerSecond, {"message114600:00:01"}},
  };
  for (const auto& c : cases) {
    m_Toasts.clear();
    Push(Format("NsChangeNoticeTimeLimt modifyTime: {0}", c.Modified));
    EXPECT_EQ(m_Toasts, c.Toasts) << c.Modified;
  }
}

// Only the rally's commander hears that it has assembled, not the captain it sails against.
TEST_F(LeagueTest, ARallyAssembledIsToldToItsCommander) {
  KeysAsTexts({"message1113"});
  Push(Format("NsLegionAssembled legion {{ id: 7 commander: 33 destination: {0} targetPlayer: {0} }}", kPlayerId));
  EXPECT_TRUE(m_Toasts.empty());
  Push(Format("NsLegionAssembled legion {{ id: 8 commander: {0} destination: 32 targetPlayer: 34 }}", kPlayerId));
  EXPECT_EQ(m_Toasts, Names{"message1113"});
  EXPECT_EQ(Get<LegionModel>().Legions().size(), 2u);
}

TEST_F(LeagueTest, ARankingIsSortedAfterItsLastPageAndRestsForAQuarterHour) {
  constexpr auto kType = Msg::eRankingListType::BattlePower;
  RankModel& ranks = Get<RankModel>();
  ranks.RefreshSelfData(-1);
  Push(
      "NsRankingListInfoPersonal pageCount: 2 currentPage: 1 rankingListSelf { userId: 7001 weight: 5 order: 99 }"
      "rankingList { userId: 7001 userName: 'Anne' weight: 5 lastUpdateTime: 20 }");
  EXPECT_FALSE(ranks.IsRankInit(kType));

  Push(
      "NsRankingListInfoPersonal pageCount: 2 currentPage: 2 rankingList { userId: 3 weight: 9 }"
      "rankingList { userId: 2 userName: 'Early' weight: 5 lastUpdateTime: 10 }"
      "rankingList { userId: 4 userName: 'Twin' weight: 5 lastUpdateTime: 10 }");
  // Of two rows tied on score and time, the one the server listed first stays first. A row without a name keeps none,
  // for its screen to show the captain's id.
  Names names;
  for (const RankItemParame& row : ranks.m_AllDataDic.at(kType)) names.push_back(row.UserName.Raw());
  EXPECT_EQ(names, (Names{"", "Early", "Twin", "Anne"}));
  EXPECT_EQ(Shown(Captains::Instance().Of(3)), "3");
  EXPECT_EQ(ranks.m_SelfDataDic.at(kType).Order, 4);

  Clock::Advance(TimeSpan::FromMinutes(15));
  EXPECT_FALSE(ranks.CanRequestRank(kType));
  Clock::Advance(TimeSpan::FromMilliseconds(1));
  EXPECT_TRUE(ranks.CanRequestRank(kType));
}

// What the player types and picks for his alliance reaches the server as he chose it.
TEST_F(LeagueTest, AnAlliancesNamesAndChoicesAreSentAsChosen) {
  LeagueFlag flag;
  flag.BackGround = 5;
  League::NcCreateLeague(LeagueSimpleInfo("Coral Wardens", "CWD", 3, flag));
  const auto created = Sent<Msg::NcCreateLeague>().at(0);
  EXPECT_EQ(std::tuple(created.Name, created.ShortName, created.Language, created.Icon->BackGround),
            std::tuple(std::string("Coral Wardens"), std::string("CWD"), 3, 5));
  League::NcChangeName("Reef Guard");
  League::NcChangeShortName("RFG");
  League::NcChangeLangue(4);
  League::NcChangeNotice("Muster at dawn.");
  League::NcChangeDesc("Shipmates of the reef.");
  League::NcReqApplicantLeague(true);
  EXPECT_EQ(Sent<Msg::NcLeagueChangeName>().at(0).Name, "Reef Guard");
  EXPECT_EQ(Sent<Msg::NcLeagueChangeShortName>().at(0).ShortName, "RFG");
  EXPECT_EQ(Sent<Msg::NcChangeLanguage>().at(0).Language, 4);
  EXPECT_EQ(Sent<Msg::NcChangeNotice>().at(0).Notice, "Muster at dawn.");
  EXPECT_EQ(Sent<Msg::NcChangeDesc>().at(0).Desc, "Shipmates of the reef.");
  EXPECT_TRUE(Sent<Msg::NcReqApplicantLeague>().at(0).OnlyApply);
}

// An applicant answered leaves the list, and the others stay on it.
TEST_F(LeagueTest, AnAnsweredApplicantAloneLeavesTheList) {
  League& league = Get<League>();
  Push("NsLeagueApplicants id: 50 applicants { leagueMember { uid: 7 } } applicants { leagueMember { uid: 8 } }");
  league.RemoveApplicant(7);
  std::vector<int64_t> left;
  for (const auto& applicant : league.Applicats) left.push_back(applicant.Uid);
  EXPECT_EQ(left, std::vector<int64_t>{8});
}

// No alliance holds more than the widest level of its table has room for, so a longer list from the server is cut to
// that, with one warning, and a new list replaces the old one.
TEST_F(LeagueTest, MembersAndApplicantsAreCutToTheRoomOfTheWidestLevel) {
  m_Tables.Set<DRUnionmainlevel>("#Id\tClassNum\tExpTime\tLimitHelp\n1\t2|1\t100\t5\n2\t3|1|0\t200\t5");
  const League& league = Get<League>();
  const auto listOf = [](std::string_view kind, std::string_view wrap, int count) {
    std::string list = Format("{0} id: 50", kind);
    for (int uid = 1; uid <= count; ++uid) {
      list += Format(wrap, Format("uid: {0} battlePower: 10 authority: {1}", uid, uid == 1 ? 5 : 1));
    }
    return list;
  };
  const auto uids = [](const auto& records) {
    std::vector<int64_t> found;
    for (const auto& record : records) found.push_back(record.Uid);
    return found;
  };
  const LogCapture log;
  Push(listOf("NsLeagueMembers", " members {{ {0} }}", 6));
  Push(listOf("NsLeagueApplicants", " applicants {{ leagueMember {{ {0} }} }}", 9));
  EXPECT_EQ(uids(league.Members), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(league.MemberCount, 4);
  EXPECT_EQ(league.BattlePower, 40);
  EXPECT_EQ(uids(league.Applicats), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(log.Problems().size(), 2u);

  Push(listOf("NsLeagueMembers", " members {{ {0} }}", 3));
  EXPECT_EQ(uids(league.Members), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(log.Problems().size(), 2u);
}

// A page of players for the alliance ranking is refused: that ranking lists alliances, and its rows stay as they were.
TEST_F(LeagueTest, APageOfPlayersForTheAllianceRankingIsRefused) {
  RankModel& ranks = Get<RankModel>();
  Push("NsRankingListInfoPersonal rankingListType: 6 pageCount: 1 currentPage: 1 rankingList { userId: 3 weight: 9 }");
  EXPECT_FALSE(ranks.IsRankInit(Msg::eRankingListType::League));
  EXPECT_TRUE(m_Log.Contains("Ranking League does not list players."));
  Push("NsRankingListInfoPersonal rankingListType: 0 pageCount: 1 currentPage: 1 rankingList { userId: 3 weight: 9 }");
  EXPECT_TRUE(ranks.IsRankInit(Msg::eRankingListType::BattlePower));
}

// The alliance's own row shows the alliance as the player knows it now, at the place its ranking gave it.
TEST_F(LeagueTest, TheAlliancesOwnRankingRowIsBroughtUpToDate) {
  constexpr auto kType = Msg::eRankingListType::League;
  RankModel& ranks = Get<RankModel>();
  Push("NsLeagueBaseInfo id: 100");
  Push("NsLeagueInfo leagueId: 100 shortName: 'BRC' level: 2 memberCount: 4 battlePower: 8800");
  ranks.RefreshSelfData(EnumValue(kType));
  Push(
      "NsRankingListInfoLeague rankingListType: 6 pageCount: 1 currentPage: 1"
      " rankingListSelf { leagueId: 100 curMemberCount: 3 maxMemberCount: 30 weight: 7 }"
      " rankingList { leagueId: 200 weight: 9 } rankingList { leagueId: 100 weight: 7 }");
  // The page places the alliance as it arrives, before anything refreshes the row.
  EXPECT_EQ(std::pair(ranks.GetMyOrder(kType), ranks.m_SelfDataDic.at(kType).Order), std::pair(2, 2));
  ranks.RefreshSelfData(EnumValue(kType));
  const RankItemParame& own = ranks.m_SelfDataDic.at(kType);
  // Level 2 of Unionmainlevel holds 35 members.
  EXPECT_EQ(std::tuple(own.Order, own.MemberCount, own.MaxCount, own.Weight, own.LeagueShortName.Raw()),
            std::tuple(2, 4, 35, 8800, std::string("BRC")));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
