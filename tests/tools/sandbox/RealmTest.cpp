/*
 * Drives a realm within the test program and checks what its features build on: the answers at
 * login, charges and refusals, timed jobs, and saves. Test clients send requests and collect what
 * comes back in their inboxes, while the clock moves on through Advance. State lives in the realm
 * by type, and a Restart carries it over through the save. After a Restart the tests therefore log
 * in again to reach a player, and schedule their own jobs only then.
 */
#include "messages/Daily.h"
#include "messages/PBTypeDB.h"
#include "messages/Soldier.h"
#include "sandbox/features/Daily.h"
#include "sandbox/features/Fleets.h"
#include "support/LogCapture.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;

// A request and its answer, without their namespace's "Msg.".
constexpr const char* kLoginExchanges[][2] = {
    {"Explore.NcSyncExploration", "Explore.NsSyncExploration"},
    {"NcInitMapSigns", "NsInitMapSigns"},
    {"NcInitTreasures", "NsInitTreasures"},
    {"NcReqPartInfo", "NsRespondPartInfo"},
    {"NcReqPartList", "NsRespondPartList"},
    {"NcInitSubships", "NsInitSubships"},
    {"NcGetTreasureChestState", "NsTreasureChestState"},
    {"NcSyncDefenseHeros", "NsSyncDefenseHeros"},
    {"NcSyncDurable", "NsSyncDurable"},
    {"NcSyncDefenseReimburse", "NsSyncDefenseReimburse"},
    {"NcSyncGuide", "NsSyncGuide"},
    {"NcInitSign", "NsInitSign"},
    {"NcMonsterCharge", "NsInitMonsterCharge"},
    {"NcInitQuestionnaire", "NsInitQuestionnaire"},
    {"NcGetLuckDrawInfos", "NsResponseLuckDrawInfos"},
    {"NcInitPveInfo", "NsInitPveInfo"},
    {"NcGetCityViewLevel", "NsCityViewLevel"},
    {"NcGetUnlockEntrances", "NsUnlockEntrances"},
    {"NcListGMNotice", "NsListGMNotice"},
    {"NcSyncUserLeague", "NsSyncUserLeague"},
    {"NcGetDailyTourCity", "NsDailyTourCity"},
    {"NcInitRegister", "NsInitRegister"},
    {"NcSyncGameInit", "NsSyncGameInit"},
    {"NcSyncStaff", "NsSyncStaff"},
    {"NcCollegeTechAttributes", "NsCollegeTechAttributes"},
    {"NcGetPropGift", "NsPropGift"},
    {"NcGetDailyMission", "NsDailyMission"},
    {"NcKingCityInfo", "NsKingCityInfo"},
    {"NcUnreadMailCount", "NsUnreadMailCount"},
    {"NcInvestigationReportMessage", "NsInvestigationReportMessage"},
    {"NcGetCruiseLiner", "NsSyncCruiseLiner"},
    {"NcOmMsgBindAccount", "NsOmMsgBindAccount"},
    {"NcInitActivityCenter", "NsInitActivityCenter"},
    {"NcHeartBeat", "NsHeartBeat"},
};

// Runs the same checks on both accounts, then sends each request of the table with its fields at
// their defaults.
TEST_F(SandboxTest, BothAccountsGetAFullSnapshotAndEveryAnswer) {
  LogCapture log;
  for (TestClient* client : {&LogInVeteran(), &LogInNewcomer()}) {
    const auto snapshot = client->Take<NsRespondUserInfo>();
    EXPECT_EQ(snapshot.IsNewPlayer, !client->Self().IsVeteran);
    EXPECT_EQ(snapshot.Moneys.size(), 7u);
    EXPECT_EQ(snapshot.UserInfo->ProduceSoldiers.size(), 4u);
    EXPECT_EQ(snapshot.UserInfo->UserAttr.size(), EnumValues<EPlayerAttr>().size());
    EXPECT_GE(snapshot.UserInfo->TaskInfo->ChapterProgress, 1);

    for (const auto& [request, answer] : kLoginExchanges) {
      client->Inbox.clear();
      client->Send(*PBTypeDB::FindType(PBUtil::MsgId(Format("Msg.{0}", request)))->Create());
      ASSERT_FALSE(client->Inbox.empty()) << request;
      // Only the first message is compared, so an answer may bring others after it but none before
      // it.
      EXPECT_EQ(client->Inbox[0]->Class().FullName, Format("Msg.{0}", answer));
    }
  }
  EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SandboxTest, TheVeteranCanSailAndHasWounded) {
  TestClient& client = LogInVeteran();
  const auto staff = client.Ask<NsSyncStaff>(NcSyncStaff());
  EXPECT_EQ(staff.TeamCount, 4);
  for (const PbStaffTeam& team : staff.Teams) EXPECT_FALSE(team.Heroes.empty());
  // The cure tests below count on these wounded: without any of soldier 101 there would be nothing
  // to cure and no price to halve.
  for (const int soldierId : {101, 201, 301, 401}) {
    EXPECT_GT(SoldiersOf(client.Self(), soldierId).Garrison, 0);
    EXPECT_GT(SoldiersOf(client.Self(), soldierId).Injuer, 0);
  }
}

TEST_F(SandboxTest, ACancelledCureWoundsItsPatientsAgainAndReturnsHalfItsPrice) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const PbUserSoldier before = SoldiersOf(player, 101);
  const int64_t fish = MoneyOf(player, EMoneyType::MtFish);
  client.Send(NcCureSoldier({.TableIDs = {101}, .Counts = {before.Injuer}}));
  const int64_t price = fish - MoneyOf(player, EMoneyType::MtFish);
  // Half of a price of 1 rounds down to 0, which would look the same as no refund.
  ASSERT_GT(price, 1);

  client.Inbox.clear();
  client.Ask<NsCureComplete>(NcCureCancel());
  EXPECT_EQ(SoldiersOf(player, 101).Injuer, before.Injuer);
  EXPECT_EQ(SoldiersOf(player, 101).Garrison, before.Garrison);
  // The half is rounded down: of a price of 101, 50 comes back.
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtFish), fish - price + price / 2);
  EXPECT_FALSE(player.Info.Cure);
  // The cure is gone by now, so cancelling again must bring an error.
  EXPECT_NO_THROW(client.Ask<NsError>(NcCureCancel()));
}

TEST_F(SandboxTest, AChargeTakesAllOrNothing) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int64_t gold = MoneyOf(player, EMoneyType::MtGold);
  // A copy, since the charges below change the list it comes from.
  const PbSlgprop item = player.Info.SlgProps.at(0);

  // The gold could be paid but the items are one too many, so the gold check below fails if any
  // part is taken before the whole is known to be payable.
  EXPECT_THROW(Charge(player, {.Money = {{EMoneyType::MtGold, 10}}, .Items = {{item.Id, item.Count + 1}}}), Refusal);
  // A negative price would otherwise add money.
  EXPECT_THROW(Charge(player, EMoneyType::MtGold, -10), Refusal);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold);

  Charge(player, {.Money = {{EMoneyType::MtGold, 10}}, .Items = {{item.Id, item.Count}}});
  // Only the money that changed is told: with 500 gold before, the message reads
  // {"bitFlag":2,"count":[490]}.
  EXPECT_EQ(client.Take<NsSyncUserInfo>().Money->ToJson(), Format(R"({{"bitFlag":2,"count":[{0}]}})", gold - 10));
  EXPECT_EQ(client.Take<NsItemsChange>().SlgProps.at(0).OperateType, 2);
  // Spending the whole stack removes its entry, so another item has moved up to the front.
  EXPECT_NE(player.Info.SlgProps.at(0).Id, item.Id);
}

TEST_F(SandboxTest, RefusedAndUnknownRequestsGetAnError) {
  // A handler that asks for more diamonds than the veteran holds, so its refusal has to reach the
  // client as error 1050.
  TheRealm().On([](Player& player, const NcUseActionPower&) { Charge(player, EMoneyType::MtDiamond, INT32_MAX); });
  TestClient& client = LogInVeteran();
  LogCapture log;
  EXPECT_EQ(client.Ask<NsError>(NcUseActionPower()).ErrCode, 1050);
  EXPECT_EQ(client.Ask<NsError>(NcTestCharge()).ErrKey, "ServerUnsupported");
  EXPECT_TRUE(log.Contains("does not handle Msg.NcTestCharge"));
}

TEST_F(SandboxTest, TwoFeaturesCannotTakeOneCommand) {
  // One of the realm's features already answers to "wall".
  EXPECT_THROW(TheRealm().Command("wall", [](Player&, const Realm::Words&) {}), ClientCoreException);
}

// State that exists for these tests alone. The map is ordered by time, so its first entry is the
// next one due, and one moment can hold only one alarm.
struct Alarms {
  std::map<int64_t, std::string> ByTime;
  std::vector<std::string> Rung;
  VELMORA_SAVED(ByTime, Rung)
};

// A job's deadline is asked for rather than stored by the scheduler, and kNever says that there is
// nothing to wait for.
int64_t NextAlarm(Realm& realm) {
  const auto& alarms = realm.State<Alarms>().ByTime;
  return alarms.empty() ? Realm::kNever : alarms.begin()->first;
}

void RingAlarm(Realm& realm) {
  Alarms& alarms = realm.State<Alarms>();
  // Looks the alarm up by the present time, which works only if the realm sets its clock to
  // exactly the deadline before it runs the job, even in the middle of a longer Advance. Taking
  // the entry out also makes NextAlarm move on to the next.
  alarms.Rung.push_back(alarms.ByTime.extract(realm.Now()).mapped());
}

TEST_F(SandboxTest, JobsRunOnTimeAcrossRestarts) {
  const int64_t start = TheRealm().Now();
  // Given out of order on purpose: they must ring by time.
  TheRealm().State<Alarms>().ByTime = {{start + 30, "third"}, {start + 10, "first"}, {start + 20, "second"}};
  Restart();
  // The state must survive a run that neither read nor changed it, so that run's save has to pass
  // it on.
  Restart();  // This run never touched the alarms.
  TheRealm().Schedule(NextAlarm, RingAlarm);
  // One tick short of the third alarm, which must therefore stay silent.
  TheRealm().Advance(29);
  EXPECT_THAT(TheRealm().State<Alarms>().Rung, ElementsAre("first", "second"));
  EXPECT_EQ(TheRealm().Now(), start + 29);
}

// A chime rings on every hour of the clock: its deadline is worked out from the clock, so once the hour has come it
// names the next one.
int64_t NextHour(Realm& realm) { return (realm.Now() / kTicksPerHour + 1) * kTicksPerHour; }

void Chime(Realm& realm) { realm.State<Alarms>().Rung.push_back(Format("chime {0}", realm.Now() / kTicksPerHour)); }

// Jobs that fall due together each run once, whether their deadlines are saved or worked out from the clock, and
// whatever ran before them at that moment.
TEST_F(SandboxTest, JobsThatShareADueTimeAllRunOnce) {
  const int64_t hour = NextHour(TheRealm());
  const std::string first = Format("chime {0}", hour / kTicksPerHour);
  const std::string second = Format("chime {0}", hour / kTicksPerHour + 1);
  TheRealm().State<Alarms>().ByTime = {{hour, "alarm"}, {hour + kTicksPerHour, "second alarm"}};
  TheRealm().Schedule(NextAlarm, RingAlarm);
  TheRealm().Schedule(NextHour, Chime);
  TheRealm().Schedule(NextHour, Chime);
  // From any moment within an hour, two hours on passes exactly two full hours: from 5:20 to 7:20
  // it meets 6:00 and 7:00.
  TheRealm().Advance(2 * kTicksPerHour);
  EXPECT_THAT(TheRealm().State<Alarms>().Rung, ElementsAre("alarm", first, first, "second alarm", second, second));
}

// A job that an earlier one at the same moment puts off waits for its new time.
struct Kettle {
  int64_t BoilsAt = Realm::kNever;
  int64_t WhistlesAt = Realm::kNever;
  std::vector<int64_t> WhistledAt;
  VELMORA_SAVED(BoilsAt, WhistlesAt, WhistledAt)
};

TEST_F(SandboxTest, AJobPutOffAtItsDueTimeWaitsForItsNewTime) {
  const int64_t start = TheRealm().Now();
  TheRealm().State<Kettle>() = {.BoilsAt = start + 10, .WhistlesAt = start + 10};
  TheRealm().Schedule([](Realm& realm) { return realm.State<Kettle>().BoilsAt; },
                      [](Realm& realm) {
                        Kettle& kettle = realm.State<Kettle>();
                        // The first job clears its own deadline so that it does not run again,
                        // then moves the second job, due at this very moment, five ticks on.
                        kettle.BoilsAt = Realm::kNever;
                        kettle.WhistlesAt = realm.Now() + 5;
                      });
  TheRealm().Schedule([](Realm& realm) { return realm.State<Kettle>().WhistlesAt; },
                      [](Realm& realm) {
                        Kettle& kettle = realm.State<Kettle>();
                        kettle.WhistlesAt = Realm::kNever;
                        kettle.WhistledAt.push_back(realm.Now());
                      });
  TheRealm().Advance(20);
  // A single entry at 15 shows that the whistle did not also sound at its old time, 10.
  EXPECT_THAT(TheRealm().State<Kettle>().WhistledAt, ElementsAre(start + 15));
}

// A job that fails for one captain is given up for him alone: the others' go on.
struct Bell {
  int64_t RingsAt = Realm::kNever;
  int Rung = 0;
  VELMORA_SAVED(RingsAt, Rung)
};

TEST_F(SandboxTest, AJobThatFailsForOneCaptainGoesOnForTheOthers) {
  Player& newcomer = LogInNewcomer().Self();
  Player& veteran = LogInVeteran().Self();
  for (Player* player : {&newcomer, &veteran}) player->State<Bell>().RingsAt = TheRealm().Now() + 10;
  // A job whose functions take a Player is run for each captain with his own deadline.
  TheRealm().Schedule([](Player& player) { return player.State<Bell>().RingsAt; },
                      [](Player& player) {
                        // Fails for the newcomer before his deadline is moved on, so it stays in
                        // the past. The one logged problem below shows that the realm does not
                        // keep retrying him.
                        Require(player.IsVeteran, "This bell is cracked.");
                        Bell& bell = player.State<Bell>();
                        ++bell.Rung;
                        bell.RingsAt += 10;
                      });
  const LogCapture log;
  TheRealm().Advance(35);
  // The veteran's bell rings at 10, 20 and 30 ticks. The next, at 40, lies beyond the 35.
  EXPECT_EQ(veteran.State<Bell>().Rung, 3);
  EXPECT_EQ(newcomer.State<Bell>().Rung, 0);
  ASSERT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(log.Problems()[0], testing::HasSubstr("cracked"));
}

// The features' own jobs: a cure that ends at midnight keeps neither the calendar's turn nor the daily refresh from
// being told.
TEST_F(SandboxTest, TheDayTurnsForACaptainWhoseCureEndsAtMidnight) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  client.Send(NcCureSoldier({.TableIDs = {101}, .Counts = {1}}));
  ASSERT_TRUE(player.Info.Cure);
  const int64_t midnight = NextDayTurn(player);
  // Set by hand, so that the cure and the turn of the day fall due at the same moment.
  player.Info.Cure->EndTick = midnight;
  client.Inbox.clear();
  // Goes one second past midnight, so every job due at that moment has had its turn.
  TheRealm().Advance(midnight - TheRealm().Now() + kTicksPerSecond);
  EXPECT_NO_THROW(client.Take<NsCureComplete>());
  EXPECT_NO_THROW(client.Take<NsInitSign>());
  EXPECT_NO_THROW(client.Take<NsDailyMission>());
}

TEST_F(SandboxTest, AnAccountIsKeptAndRecoversWhileAway) {
  Player& before = LogInVeteran().Self();
  // Gold, which no building makes while the captain is away.
  Charge(before, {.Money = {{EMoneyType::MtGold, 7}}, .ActionPower = 3});
  before.State<Fleets>().Teams[1].Locked = true;
  // Copied as plain figures, because the Player belongs to the realm that the Restart replaces.
  const int64_t gold = MoneyOf(before, EMoneyType::MtGold);
  const int power = before.Info.ActionPower;

  Restart();
  TheRealm().Advance(kTicksPerDay);
  Player& after = LogInVeteran().Self();
  EXPECT_EQ(MoneyOf(after, EMoneyType::MtGold), gold);
  // The three points spent above come back during the day, and no more than those.
  EXPECT_EQ(after.Info.ActionPower, power + 3);
  EXPECT_TRUE(after.State<Fleets>().Teams[1].Locked);
  EXPECT_NE(LogInNewcomer().Self().Id(), after.Id());
}

// A disk that is full costs the sandbox its saves, said once, and nothing else: it answers as before and saves again
// once there is room. The full disk is simulated, as a folder of limited size needs rights that tests lack.
TEST_F(SandboxTest, ASaveThatCannotBeWrittenCostsNothingButItself) {
  const LogCapture log;
  TestClient& client = LogInVeteran();
  Charge(client.Self(), {.Money = {{EMoneyType::MtWood, 7}}});
  const int64_t wood = MoneyOf(client.Self(), EMoneyType::MtWood);
  {
    // The disk counts as full until the end of this block.
    const SimulatedFullDisk full;
    for (int save = 0; save < 3; ++save) {
      EXPECT_FALSE(TheRealm().Save());
      EXPECT_NO_THROW(client.Ask<NsSyncStaff>(NcSyncStaff()));
    }
  }
  // Three saves failed but the trouble is logged once, so a lasting fault does not fill the log.
  ASSERT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(log.Problems()[0], testing::HasSubstr("cannot write"));
  EXPECT_TRUE(TheRealm().Save());
  EXPECT_TRUE(log.Contains("saves"));
  Restart();
  // The charge came before the failed saves, so finding it after the restart shows that the later
  // save wrote all that had been held back.
  EXPECT_EQ(MoneyOf(LogInVeteran().Self(), EMoneyType::MtWood), wood);
}

TEST_F(SandboxTest, ASecondLoginToOneAccountClosesTheFirst) {
  TestClient& first = LogInVeteran();
  TestClient& other = LogInVeteran("other");
  TestClient& second = LogInVeteran();
  EXPECT_TRUE(first.Connection.IsClosed());
  // The veteran still comes first although his present login is the latest, so the list does not
  // go by the time of login, and his closed connection adds no second entry.
  EXPECT_THAT(TheRealm().OnlinePlayers(), ElementsAre(&second.Self(), &other.Self()));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
