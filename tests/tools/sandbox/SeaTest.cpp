/*
 * Plays the sea of the sandbox through the messages of a client: hunts, gathering, transports,
 * reinforcements, territories, rallies and the search. A typical test logs in, sends a fleet,
 * reads the arrival time from the answer, moves the realm's clock past it, and then checks the
 * messages, the player's state or the cell. Messages stay in a client's Inbox between steps, so
 * tests clear it where an older message of the same type could be taken for the new one. The fixed
 * cells below rely on what the sample world holds there.
 */
#include "messages/Battle.h"
#include "messages/Guide.h"
#include "messages/Hero.h"
#include "messages/Investigation.h"
#include "messages/Item.h"
#include "messages/Legion.h"
#include "messages/Mail.h"
#include "messages/Manor.h"
#include "messages/Reinforce.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr Cell kMonster{471, 323};
constexpr Cell kFishingGround{469, 322};
constexpr Cell kMonsterBehindTheIsland{485, 333};
constexpr int kSoldier = 101;

class SeaTest : public SandboxTest {
 protected:
  // Sends 100 soldiers and returns the fleet as the server describes it, by value, since the
  // answer it belongs to is gone when the statement ends. StaffId keeps its default, so tests that
  // need a second fleet beside this one build their own army and name another team.
  static PbMarchObj March(TestClient& client, EMarchCommand command, Cell target) {
    const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
    return *client.Ask<NsMarchStart>(NcMarchStart({.Army = army, .DestId = IdOf(target), .Cmd = command})).MarchObj;
  }
  // Takes a moment, whereas Advance takes a span: at 1000, AdvanceTo(1600) advances by 600. The
  // moment must not lie in the past, or the span would be negative.
  void AdvanceTo(int64_t ticks) { TheRealm().Advance(ticks - TheRealm().Now()); }
};

TEST_F(SeaTest, AHuntBringsLootAndWoundedAndTheMonsterComesBack) {
  TestClient& client = LogInVeteran();
  const PbUserSoldier before = SoldiersOf(client.Self(), kSoldier);
  // EndTime is the arrival at the monster; the extra minute covers the fight and the way home.
  AdvanceTo(March(client, EMarchCommand::Killmonster, kMonster).EndTime + kTicksPerMinute);

  EXPECT_EQ(client.Take<NsKillMonster>().Result, EFightResule::FrIntruderWin);
  // The first arrival is the one at the monster. It is taken out of the way because the loot comes
  // with the second, at home.
  client.Take<NsMarchArrive>();
  EXPECT_FALSE(client.Take<NsMarchArrive>().Loots.empty());
  const PbUserSoldier after = SoldiersOf(client.Self(), kSoldier);
  EXPECT_GT(after.Injuer, before.Injuer);
  // Nobody is lost for good: whoever leaves the garrison is among the wounded. With 7 wounded,
  // Garrison falls by 7 and Injuer rises by 7.
  EXPECT_EQ(after.Garrison + after.Injuer, before.Garrison + before.Injuer);
  EXPECT_EQ(after.March, 0);

  // The beaten monster leaves an empty cell, which has its monster again within a day.
  EXPECT_EQ(SpotAt(TheRealm(), kMonster).What, Spot::Kind::Empty);
  TheRealm().Advance(kTicksPerDay);
  EXPECT_EQ(SpotAt(TheRealm(), kMonster).What, Spot::Kind::Monster);
}

TEST_F(SeaTest, ARecalledGathererBringsWhatItHasTakenSoFar) {
  TestClient& client = LogInVeteran();
  // The stock is read before the fleet sails, so that the end of the test can tell how much the
  // gathering took from it.
  const int reserves = SpotAt(TheRealm(), kFishingGround).Left;
  const PbMarchObj march = March(client, EMarchCommand::Collect, kFishingGround);
  AdvanceTo(march.EndTime);
  // The gathering has its own start and end, sent on arrival; the fleet's EndTime covers the
  // voyage alone.
  const PbCollect work = *client.Take<NsCollect>().Collect;
  // Halfway through the work, half of the load should be aboard, which is what the checks below
  // expect.
  AdvanceTo((work.StartTime + work.EndTime) / 2);
  client.Send(NcReqGridDetial(), IdOf(kFishingGround));
  // Weight is the full load that the fleet came for, not what it holds by now: at a load of 1000,
  // about 500 are brought home.
  const int load = client.Take<NsResourceGridInfo>().Collecter->Weight;

  const int64_t fish = MoneyOf(client.Self(), EMoneyType::MtFish);
  // The recall is answered with a new march, the one home, and the fish are credited when that one
  // ends. The balance has to be read before this line.
  AdvanceTo(client.Ask<NsMarchStart>(NcMarchRecall({.MarchId = march.MarchId})).MarchObj->EndTime);
  // The tolerance of one allows for the rounding of the half, here and in the island's stock
  // below.
  EXPECT_NEAR(MoneyOf(client.Self(), EMoneyType::MtFish) - fish, load / 2, 1);
  EXPECT_NEAR(reserves - SpotAt(TheRealm(), kFishingGround).Left, load / 2, 1);

  // Its report tells the haul of a gathering cut short.
  const auto reports = client.Ask<NsGetMailList>(NcGetMailList({.MailType = EMailType::CollectionReport})).Heads;
  // An assertion and not an expectation, because the next lines read the first report.
  ASSERT_EQ(reports.size(), 1);
  PbReportHead head;
  // The list carries its heads in serialized form, so the report has to be parsed before its
  // fields can be read.
  head.MergeFrom(reports[0]);
  EXPECT_EQ(head.ReportType, EReportType::CollectionFailed);
  EXPECT_NEAR(Parse<int>(head.Parameters.at(1)), load / 2, 1);
}

TEST_F(SeaTest, BonusesHastenAFleetAndLetItCarryMore) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  // From none of the veteran's own rate for swordsmen, a full one doubles their load.
  AddAttr(player, EPlayerAttr::PA_SwordManCarryRate, -AttrOf(player, EPlayerAttr::PA_SwordManCarryRate));
  // Load is worked out from the soldiers and the player's attributes, so this fleet need not sail
  // or exist in the realm.
  const Voyage fleet{.Fit = {{kSoldier, 100}}};
  const int load = fleet.Load(player);
  // The rate counts in thousandths: 1000 adds the whole load once more, which makes it twice the
  // load without a bonus.
  AddAttr(player, EPlayerAttr::PA_SwordManCarryRate, 1000);
  EXPECT_EQ(fleet.Load(player), 2 * load);

  const int64_t start = TheRealm().Now();
  // From none of the veteran's own bonus for a hunt, a full one.
  AddAttr(player, EPlayerAttr::PA_MonsterMarchSpeedUp, -AttrOf(player, EPlayerAttr::PA_MonsterMarchSpeedUp));
  // Both marches are measured from the same start. The clock stands still between them, so their
  // spans can be compared directly.
  const int64_t slow = March(client, EMarchCommand::Killmonster, kMonster).EndTime - start;
  AddAttr(player, EPlayerAttr::PA_MonsterMarchSpeedUp, 1000);
  PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  // The first fleet is still at sea, so the second sails with another team.
  army.StaffId = 1;
  const auto fast = client.Ask<NsMarchStart>(
      NcMarchStart({.Army = army, .DestId = IdOf(kMonster), .Cmd = EMarchCommand::Killmonster}));
  // If the slow voyage takes 90 ticks, the fast one must take fewer than 60.
  EXPECT_LT(fast.MarchObj->EndTime - start, slow * 2 / 3);
}

TEST_F(SeaTest, AFleetSailsRoundLandAndKeepsItsPlaceThroughASpeedUpAndARestart) {
  TestClient& client = LogInVeteran();
  // The straight line over 15 by 13 cells is about 19.85 cells long. A route of more than 20.35
  // shows that the fleet goes round something.
  EXPECT_GT(*RouteLength(HomeOf(client.Self()), kMonsterBehindTheIsland), std::hypot(15, 13) + 0.5);
  const PbMarchObj march = March(client, EMarchCommand::Killmonster, kMonsterBehindTheIsland);
  // Half of the voyage is over when the speed-up comes, which is the place that must survive it.
  AdvanceTo((TheRealm().Now() + march.EndTime) / 2);
  // The event reports back through this flag: a handler that finds the march and shortens it sets
  // it to true.
  bool isApplied = false;
  TheRealm().Raise(client.Self(),
                   SpeedUp{ESpeedUpTypeEnum::SuArmyMarch, march.MarchId, 5 * kTicksPerSecond, isApplied});
  EXPECT_TRUE(isApplied);

  Restart();
  const PbMarchObj restored = LogInVeteran().Self().Info.ArmyQueues->Marchs.at(0);
  // The five seconds come off the time that is left. The share already sailed stays at about a
  // half and does not jump ahead, neither from the speed-up nor from the restart.
  EXPECT_NEAR(restored.PassRate, 0.5, 0.01);
  EXPECT_EQ(restored.EndTime, march.EndTime - 5 * kTicksPerSecond);
}

TEST_F(SeaTest, DiamondsBringAFleetToItsTargetAtOnce) {
  TestClient& client = LogInVeteran();
  const PbMarchObj march = March(client, EMarchCommand::Killmonster, kMonsterBehindTheIsland);
  // Read after the march has started, so that the difference below is the price of the speed-up
  // alone.
  const int64_t diamonds = MoneyOf(client.Self(), EMoneyType::MtDiamond);
  client.Inbox.clear();
  const auto hastened = client.Ask<NsMarchSpeedUp>(NcMarchSpeedUp({.MarchId = march.MarchId}));
  // The fleet is not put on its target within the request: its arrival is set one second ahead.
  EXPECT_EQ(hastened.EndTime, TheRealm().Now() + kTicksPerSecond);
  // The price follows from the time that was left before the speed-up. It can be worked out
  // afterwards because the clock has not moved since.
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), diamonds - DiamondsFor(march.EndTime - TheRealm().Now()));
  // Asking for an NsError without a throw means that the refusal came; the other tests use the
  // same form. No fleet of the player has this number.
  EXPECT_NO_THROW(client.Ask<NsError>(NcMarchSpeedUp({.MarchId = march.MarchId + 1})));
}

// A team whose ship has gone to another stays in port, with its soldiers, until a ship is fitted again.
TEST_F(SeaTest, ATeamWithoutAShipDoesNotSail) {
  TestClient& client = LogInVeteran();
  // A reference to the live teams, so the checks below see what the requests change.
  auto& teams = client.Self().State<Fleets>().Teams;
  // Copied before the next request, which sets the team's own ShipId to 0.
  const int ship = teams[1].ShipId;
  client.Ask<NsEquipShip>(NcEquipShip({.Team = 0, .ShipId = ship}));
  ASSERT_EQ(teams[1].ShipId, 0);
  const PbUserSoldier before = SoldiersOf(client.Self(), kSoldier);
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}, .StaffId = 1});
  // The same message is sent twice, first refused and later accepted, so the ship is what makes
  // the difference.
  const NcMarchStart march({.Army = army, .DestId = IdOf(kMonster), .Cmd = EMarchCommand::Killmonster});

  EXPECT_EQ(client.Ask<NsError>(march).ErrCode, EnumValue(ErrorCode::NoStaffAvailable));
  // The refusal must leave nothing behind: a team that stayed locked or soldiers taken from the
  // garrison would spoil the second attempt.
  EXPECT_FALSE(teams[1].Locked);
  EXPECT_EQ(SoldiersOf(client.Self(), kSoldier).Garrison, before.Garrison);

  client.Ask<NsEquipShip>(NcEquipShip({.Team = 1, .ShipId = ship}));
  EXPECT_GT(client.Ask<NsMarchStart>(march).MarchObj->EndTime, 0);
}

TEST_F(SeaTest, ASecondPlayerSeesTheFleetAndTheCellItTakes) {
  TestClient& first = LogInVeteran("first");
  TestClient& second = LogInVeteran("second");
  const NsAoiGridInfo grid = second.Ask<NsAoiGridInfo>(NcOBServerLogin());
  const Cell cell = HomeOf(first.Self()) + Cell{1, 0};
  // Areas are numbered column by column. With a GridLenght of 10 and a YLenght of 100, the cell
  // 471, 323 lies in area 47 * 100 + 32 = 4732. Both divisions drop the remainder, so the order of
  // the operations matters.
  const int area = cell.x / grid.GridLenght * grid.YLenght + cell.y / grid.GridLenght;
  // Version 0 tells the server that the client holds nothing of the area yet, so it gets the full
  // contents.
  const NsAoiInfo contents = second.Ask<NsAoiInfo>(NcOBServerMove({.AreaId = {area}, .AreaVersion = {0}}));
  EXPECT_GE(contents.Citys.size(), 2u);

  second.Inbox.clear();
  second.Send(NcOBServerMove({.AreaId = {area}, .AreaVersion = contents.AreaVersion}));
  EXPECT_TRUE(second.Inbox.empty()) << "It holds this version.";

  const PbMarchObj march = March(first, EMarchCommand::Occupy, cell);
  // The second player asks for nothing here: looking at the area is enough to be sent the new
  // fleet.
  EXPECT_EQ(second.Take<NsAoiInfo>().Armys.at(0).MarchArmyId, march.MarchId);
  // Two minutes cover both the short voyage and the taking of the cell.
  TheRealm().Advance(2 * kTicksPerMinute);
  EXPECT_EQ(CellOf(*first.Take<NsAddManor>().Manor->Pos), cell);
  second.Send(NcReqGridDetial(), IdOf(cell));
  EXPECT_EQ(second.Take<NsOpenSquareGridInfo>().CellOwner->UserInfo->Id, first.Self().Id());
}

// The guide to a territory shows the first free cell beside the city, whatever cell the request names; once that cell
// is the player's, the next beside the city, or beside his waters.
TEST_F(SeaTest, TheGuideToATerritoryShowsAFreeCellBesideTheCityOrItsWaters) {
  TestClient& client = LogInVeteran();
  const Cell home = HomeOf(client.Self());
  const NcGuideManors forged({.GridPos = PbVector2({.X = 10, .Y = 10})});
  const Cell east = home + Cell{1, 0};
  // The request names 10, 10, but the answer is the cell east of the city.
  EXPECT_EQ(CellOf(client.Ask<NsOpenSquareGridInfo>(forged).AoiId), east);
  TheRealm().RunCommand("manor", {std::to_string(east.x), std::to_string(east.y)});
  const Cell next = CellOf(client.Ask<NsOpenSquareGridInfo>(forged).AoiId);
  // Neighbours share an edge: a step of 1, 0 counts, a diagonal step of 1, 1 adds up to 2 and does
  // not.
  const auto touches = [](Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; };
  // Either neighbour will do, since the test does not fix the order in which the cells after the
  // first are tried.
  EXPECT_TRUE(next != east && (touches(next, home) || touches(next, east))) << next.x << "," << next.y;
}

TEST_F(SeaTest, AnAllysCityTakesATransportAndKeepsAReinforcement) {
  TestClient& first = LogInVeteran("first");
  TestClient& second = LogInVeteran("second");
  Player& ally = second.Self();
  const int64_t allyCity = IdOf(HomeOf(ally));
  const PbTransport load({.Resources = {PbResource({.Type = EnumValue(EMoneyType::MtFish), .Num = 100})}});
  const NcMarchStart transport(
      {.Army = PbArmy(), .DestId = allyCity, .Cmd = EMarchCommand::Transport, .Transport = load});
  // The captains share no alliance yet, so the transport is refused. The same message goes through
  // once they do.
  EXPECT_NO_THROW(first.Ask<NsError>(transport));

  // The alliance is written straight into both players' state, without any message about joining.
  first.Self().Info.LeagueId = ally.Info.LeagueId = 7;
  const int64_t fish = MoneyOf(first.Self(), EMoneyType::MtFish);
  const int64_t allyFish = MoneyOf(ally, EMoneyType::MtFish);
  const PbMarchObj delivery = *first.Ask<NsMarchStart>(transport).MarchObj;
  // The cargo leaves the sender's stock on departure and reaches the ally's on arrival, so in
  // between it is in neither.
  EXPECT_EQ(MoneyOf(first.Self(), EMoneyType::MtFish), fish - 100);

  PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  army.StaffId = 1;
  const PbMarchObj reinforcement =
      *first.Ask<NsMarchStart>(NcMarchStart({.Army = army, .DestId = allyCity, .Cmd = EMarchCommand::Reinforce}))
           .MarchObj;
  // The two fleets may take different times, so the clock goes to the later arrival and a second
  // beyond.
  AdvanceTo(std::max(delivery.EndTime, reinforcement.EndTime) + kTicksPerSecond);
  EXPECT_EQ(MoneyOf(ally, EMoneyType::MtFish), allyFish + 100);
  const auto& fleets = VoyagesOf(first.Self());
  // Looked up by its number, because the transport may still be on the sender's list on its way
  // home.
  const auto stays = std::ranges::find(fleets, reinforcement.MarchId, &Voyage::MarchId);
  ASSERT_NE(stays, fleets.end());
  // The reinforcement does not turn back on arrival as the transport does: it goes on working with
  // the ally's city as its target.
  EXPECT_EQ(stays->Now, Voyage::Stage::Working);
  EXPECT_EQ(stays->Target(), HomeOf(ally));

  // Both hear of the transport.
  const std::pair<TestClient*, EReportType> sides[] = {{&first, EReportType::TransportSend},
                                                       {&second, EReportType::TransportReceive}};
  for (const auto& [client, type] : sides) {
    const auto heads = client->Ask<NsGetMailList>(NcGetMailList({.MailType = EMailType::TransportReport})).Heads;
    ASSERT_EQ(heads.size(), 1);
    PbReportHead head;
    head.MergeFrom(heads[0]);
    EXPECT_EQ(head.ReportType, type);
    // Both mails name the captain who sent the goods, the sender's own as well.
    EXPECT_EQ(head.MailHead->SenderName, first.Self().Info.UserName);
    EXPECT_EQ(head.Parameters, (std::vector<std::string>{"True", "4", "100"}));
  }
}

// An ally's room counts the fit soldiers of the fleets that have arrived, not of those on their way, and the
// fleet's own captain sees it under way and then arrived.
TEST_F(SeaTest, AnAllysRoomCountsTheFleetsThatHaveArrived) {
  TestClient& first = LogInVeteran("first");
  TestClient& second = LogInVeteran("second");
  Player& host = second.Self();
  first.Self().Info.LeagueId = host.Info.LeagueId = 7;
  // Clearing first makes sure that the answer is the one to this request; the same question is put
  // before and after the arrival.
  const auto room = [&] {
    first.Inbox.clear();
    return first.Ask<NsReceiveArmyInfo>(NcReceiveArmyInfo({.Uid = host.Info.UserId}));
  };
  const auto state = [&] {
    first.Inbox.clear();
    return first.Ask<NsReinforeArmyInfo>(NcReinforeArmyInfo()).Army->ArmyState;
  };
  PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 60})}});
  army.StaffId = 1;
  // The fleet brings 60 soldiers, so the room reads 0 while it sails and 60 once it is there. Its
  // state goes from 2 to 3 at the same moment.
  const PbMarchObj march = *first
                                .Ask<NsMarchStart>(NcMarchStart(
                                    {.Army = army, .DestId = IdOf(HomeOf(host)), .Cmd = EMarchCommand::Reinforce}))
                                .MarchObj;
  EXPECT_EQ(room().ReceiveNum, 0);
  EXPECT_EQ(state(), 2);
  AdvanceTo(march.EndTime + kTicksPerSecond);
  const NsReceiveArmyInfo arrived = room();
  EXPECT_EQ(arrived.ReceiveNum, 60);
  EXPECT_EQ(arrived.RoomCap, TechValue(host, TechnologyAttributeType::EtReinfoceRoomCapacity));
  EXPECT_EQ(state(), 3);

  // The room takes no more than it holds: one soldier past what is left is refused, what is left is taken.
  TheRealm().RunCommand("soldiers", {std::to_string(kSoldier), std::to_string(2 * arrived.RoomCap), "0"});
  // Answers are left in the Inbox for the caller, because one call expects a refusal and the other
  // a march.
  const auto send = [&](int team, int soldiers) {
    PbArmy more({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = soldiers})}});
    more.StaffId = team;
    first.Inbox.clear();
    first.Send(NcMarchStart({.Army = more, .DestId = IdOf(HomeOf(host)), .Cmd = EMarchCommand::Reinforce}));
  };
  // With a cap of 1000 and 60 soldiers inside, 941 are refused and 940 are taken. The garrison was
  // raised to twice the cap beforehand, so a lack of soldiers cannot be the cause. The refused
  // attempt leaves team 2 free for the next.
  send(2, arrived.RoomCap - 60 + 1);
  EXPECT_EQ(first.Take<NsError>().ErrKey, "SupportText3");
  send(2, arrived.RoomCap - 60);
  EXPECT_NO_THROW(first.Take<NsMarchStart>());
}

// The player's fleet that stays with an ally, as the recall form asks for it.
TEST_F(SeaTest, AReinforcementSentByCommandIsThePlayersOwn) {
  TestClient& client = LogInVeteran();
  // With no fleet out the request is still answered, with an empty Army and not with an error.
  EXPECT_FALSE(client.Ask<NsReinforeArmyInfo>(NcReinforeArmyInfo()).Army) << "None is out yet.";

  TheRealm().RunCommand("reinforce-ally", {});
  const auto own = client.Ask<NsReinforeArmyInfo>(NcReinforeArmyInfo()).Army;
  // Both levels are optional, and the lines below read through them.
  ASSERT_TRUE(own && own->Army);
  EXPECT_EQ(own->Army->OwnerId, client.Self().Info.UserId);
  EXPECT_FALSE(own->Army->Soldiers.empty());
  const Ptr<Player> ally = TheRealm().FindPlayer(TheRealm().State<Allies>().Ids.at(0));
  ASSERT_TRUE(ally);
  // The same fact from the player's side: one of his fleets stays in that ally's city.
  EXPECT_TRUE(Reinforces(client.Self(), HomeOf(*ally)));
}

TEST_F(SeaTest, AFleetThatDefendsATerritoryDrillsThereAndAlwaysWins) {
  TestClient& client = LogInVeteran();
  const Cell cell = HomeOf(client.Self()) + Cell{1, 0};
  const NcLigeanceArmyExercise drill({.GridId = IdOf(cell), .StaffId = 1});
  // There is no fleet in the cell yet that could drill, so the request is refused.
  EXPECT_NO_THROW(client.Ask<NsError>(drill));

  // The cell has to be the player's before a fleet can defend it. The two minutes leave time to
  // take it.
  AdvanceTo(March(client, EMarchCommand::Occupy, cell).EndTime + 2 * kTicksPerMinute);
  PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  army.StaffId = 1;
  client.Inbox.clear();
  const auto defence =
      client.Ask<NsMarchStart>(NcMarchStart({.Army = army, .DestId = IdOf(cell), .Cmd = EMarchCommand::Defend}));
  AdvanceTo(defence.MarchObj->EndTime + kTicksPerSecond);
  // Counted once the defenders are in place, so that the check after the drill sees what the drill
  // alone changed.
  const PbUserSoldier before = SoldiersOf(client.Self(), kSoldier);

  client.Inbox.clear();
  const auto result = client.Ask<NsLigeanceArmyExercise>(drill);
  EXPECT_EQ(result.Result, EFightResule::FrIntruderWin);
  const PbBattle& battle = *result.BattlePb;
  EXPECT_EQ(battle.Intruder->Soldiers.at(0).Health, 100);
  // The enemy of the drill is half as strong as the fleet: 50 soldiers against its 100.
  EXPECT_EQ(battle.Defender->Soldiers.at(0).Health, 50);
  EXPECT_EQ(battle.DefenderRounds.size(), battle.IntruderRounds.size());
  int lost = 0;
  // A round holds what the side lost in it, not what it has left. The losses of all rounds add up
  // to the defender's 50, so the enemy is beaten to the last.
  for (const PbRound& round : battle.DefenderRounds) lost += round.Soldiers.at(0).Health;
  EXPECT_EQ(lost, 50);
  // The drill shows a fight but wounds nobody in earnest.
  EXPECT_EQ(SoldiersOf(client.Self(), kSoldier).Injuer, before.Injuer);
  const auto mail = client.Take<NsAddNewMail>();
  EXPECT_EQ(mail.MailType, EMailType::BattleReport);

  // The drill's report replays the very fight that was fought, round for round.
  const auto head = PbReportHead::Parser.ParseFrom(mail.Head);
  const auto replayed = client.Ask<NsRspMailBattleInfo>(
      NcReqMailBattleInfo({.MailType = EMailType::BattleReport, .MailId = head.MailHead.OrDefault().Id}));
  ASSERT_TRUE(replayed.Battle);
  EXPECT_EQ(replayed.Battle->DefenderRounds.size(), battle.DefenderRounds.size());
  // Comparing the serialized bytes covers the whole battle, where the count of rounds could agree
  // by chance.
  std::string fought, told;
  battle.WriteTo(fought);
  replayed.Battle->WriteTo(told);
  EXPECT_EQ(told, fought);
}

// A fleet may set out to take a territory only while the captain holds fewer than his research allows, counting
// those that fleets are already on their way to take.
TEST_F(SeaTest, NoFleetSetsOutForATerritoryPastTheLimit) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const Cell home = HomeOf(player);
  // With a limit below 2 the setup would hold nothing, and the territory given up further down
  // would not exist.
  ASSERT_GE(player.Info.ManorUpLimit, 2);
  // Held already, all but one, far from the cells the fleets sail for.
  for (int i = 0; i < player.Info.ManorUpLimit - 1; ++i) GainManor(player, home + Cell{-5, i});
  int team = 0;
  // The lambda captures team by reference, so a later change of it decides which team sails.
  const auto occupy = [&](Cell cell) {
    PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
    army.StaffId = team;
    client.Inbox.clear();
    client.Send(NcMarchStart({.Army = army, .DestId = IdOf(cell), .Cmd = EMarchCommand::Occupy}));
  };
  // With a limit of 5, four are held and this fleet is bound for the fifth.
  occupy(home + Cell{1, 0});
  EXPECT_NO_THROW(client.Take<NsMarchStart>());
  // Four held and one under way make five, so the next is refused. Team 0 is at sea as well, yet
  // the answer names the limit, which is thus judged before the team.
  occupy(home + Cell{2, 0});
  EXPECT_EQ(client.Take<NsError>().ErrKey, "ServerTerritoriesFull");
  EXPECT_EQ(VoyagesOf(player).size(), 1u);

  // Once a territory is given up, there is room for one more.
  client.Send(NcGiveUpLigeance({.GridId = IdOf(home + Cell{-5, 0})}));
  // Team 0 is still on its way. With three held and one bound, the fifth place is open again, but
  // it takes another team to sail for it.
  team = 1;
  occupy(home + Cell{2, 0});
  EXPECT_NO_THROW(client.Take<NsMarchStart>());
}

// A territory given up is no longer the captain's and is free for anyone; another's cannot be given up for him.
TEST_F(SeaTest, AGivenUpTerritoryIsFreeAndAnothersCannotBeGivenUp) {
  TestClient& first = LogInVeteran("first");
  TestClient& second = LogInVeteran("second");
  const Cell cell = HomeOf(first.Self()) + Cell{1, 0};
  GainManor(first.Self(), cell);
  // The request comes from the wrong captain; the owner and his list of territories must both stay
  // as they were.
  second.Send(NcGiveUpLigeance({.GridId = IdOf(cell)}));
  EXPECT_EQ(OwnerAt(TheRealm(), cell).Get(), &first.Self());
  EXPECT_EQ(first.Self().Info.Manors.size(), 1u);

  first.Inbox.clear();
  first.Send(NcGiveUpLigeance({.GridId = IdOf(cell)}));
  // The owner is told which cell he lost. The checks below look at his own list and at the sea's
  // record, which have to agree.
  EXPECT_EQ(CellOf(*first.Take<NsRemoveManor>().Pos), cell);
  EXPECT_TRUE(first.Self().Info.Manors.empty());
  EXPECT_FALSE(OwnerAt(TheRealm(), cell));
}

// What a fleet carries is told to the captain whose harbour it sails for, and to nobody else.
TEST_F(SeaTest, OnlyTheTargetOfAFleetLearnsWhatItCarries) {
  TestClient& first = LogInVeteran("first");
  TestClient& second = LogInVeteran("second");
  // One command sends a fleet at both captains, and each is warned of his own with its ArmyId.
  TheRealm().RunCommand("raid", {"siege"});
  const int64_t atFirst = first.Take<NsInvestigationItemReport>().InvReport->ArmyId;
  const int64_t atSecond = second.Take<NsInvestigationItemReport>().InvReport->ArmyId;
  const auto detail =
      first.Ask<NsInvestigationItemDetailReport>(NcSingleInvestigationReportMessage({.ArmyId = atFirst}));
  EXPECT_EQ(detail.InvReport->ArmyId, atFirst);
  EXPECT_FALSE(detail.InvReport->SoliderQueue.empty());
  // The number is that of a real fleet, so the refusal comes from who is asking and not from an
  // unknown number.
  EXPECT_NO_THROW(first.Ask<NsError>(NcSingleInvestigationReportMessage({.ArmyId = atSecond})));
}

TEST_F(SeaTest, ARallyGathersInTheCommandersCityAndSetsOutTogetherWhenItsWaitIsOver) {
  TestClient& commander = LogInVeteran("first");
  TestClient& member = LogInVeteran("second");
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  // Latency is the wait in seconds: 600 puts the departure at now plus 600 * kTicksPerSecond,
  // which launch below works out.
  const NcAssembleLegion call({.Destination = IdOf(kMonster), .TargetCreep = 1, .Latency = 600, .Army = army});
  EXPECT_NO_THROW(member.Ask<NsError>(call)) << "the second veteran is in no alliance";

  commander.Self().Info.LeagueId = member.Self().Info.LeagueId = 7;
  const int64_t launch = TheRealm().Now() + 600 * kTicksPerSecond;
  commander.Inbox.clear();
  commander.Send(call);
  // The member has not asked for anything: the call reaches the others of the alliance by itself.
  const PbLegion legion = *member.Take<NsLegionAssembled>().Legion;
  EXPECT_EQ(legion.Commander, commander.Self().Id());
  const PbInLegion waiting = *commander.Take<NsMarchArriveInLegion>().InLegion;
  EXPECT_EQ(waiting.Origin, IdOf(HomeOf(commander.Self()))) << "the commander's fleet waits at home";
  EXPECT_EQ(waiting.StartTime, launch);

  member.Inbox.clear();
  member.Send(NcJoinLegion({.LegionId = legion.Id, .Army = army}));
  const PbLegion joined = *commander.Take<NsLegionUpdated>().Legion;
  ASSERT_EQ(joined.ArmiesCount, 2);
  // A fleet counts as part of the rally as soon as it joins, while Arrived tells whether it is at
  // the rally point yet.
  EXPECT_FALSE(joined.Armies[1].Arrived);
  const PbMarchObj toRallyPoint = *member.Take<NsMarchStart>().MarchObj;
  EXPECT_EQ(CellOf(toRallyPoint.DesPos.OrDefault()), HomeOf(commander.Self()));
  // The rest of the test needs the member's fleet there before the departure; one that came later
  // would be another case.
  ASSERT_LT(toRallyPoint.EndTime, launch);
  // Take throws when the Inbox holds no such message, so this checks that no warning was sent.
  EXPECT_ANY_THROW(commander.Take<NsInvestigationItemReport>()) << "an ally is no threat";
  // A second fleet of the same member is refused while his first is in the rally.
  EXPECT_NO_THROW(member.Ask<NsError>(NcJoinLegion({.LegionId = legion.Id, .Army = army})));

  AdvanceTo(toRallyPoint.EndTime);
  EXPECT_EQ(member.Take<NsMarchArriveInLegion>().InLegion->StartTime, launch);
  EXPECT_TRUE(commander.Take<NsLegionUpdated>().Legion->Armies[1].Arrived);

  // Both have older messages of the types read below, above all the NsMarchStart of the member's
  // way to the rally point.
  member.Inbox.clear();
  commander.Inbox.clear();
  AdvanceTo(launch);
  const PbMarchObj led = *commander.Take<NsMarchStart>().MarchObj;
  const PbMarchObj followed = *member.Take<NsMarchStart>().MarchObj;
  EXPECT_EQ(CellOf(led.SrcPos.OrDefault()), HomeOf(commander.Self()));
  // The member's fleet sets out from the commander's city and not from its own.
  EXPECT_EQ(CellOf(followed.SrcPos.OrDefault()), HomeOf(commander.Self()));
  EXPECT_EQ(led.EndTime, followed.EndTime) << "the rally sails as one";
  EXPECT_EQ(member.Take<NsLegionUpdated>().Legion->State, LegionState::Marching);
  EXPECT_NO_THROW(member.Ask<NsError>(NcJoinLegion({.LegionId = legion.Id, .Army = army})))
      << "a rally on its way takes nobody in";
  member.Inbox.clear();
  member.Send(NcRecallFromLegion({.LegionId = legion.Id}));
  EXPECT_EQ(member.Take<NsMarchStart>().MarchObj->Cmd, EMarchCommand::Back) << "but lets a fleet turn back";
  AdvanceTo(led.EndTime + kTicksPerSecond);
  // The rally goes on without the member who turned back: the commander still reaches the monster
  // and wins.
  EXPECT_EQ(commander.Take<NsKillMonster>().Result, EFightResule::FrIntruderWin);
  // The member has left the fleet but is told of the rally's end all the same.
  EXPECT_EQ(member.Take<NsLegionDisbanded>().LegionId, legion.Id);
}

TEST_F(SeaTest, AnAllyJoinsTheRallyAndTheCommanderRecallsItOnItsWay) {
  TestClient& commander = LogInVeteran("first");
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  EXPECT_ANY_THROW(TheRealm().RunCommand("league-rally-join", {})) << "there is no rally to join";
  const PbLegion legion = *commander
                               .Ask<NsLegionAssembled>(NcAssembleLegion(
                                   {.Destination = IdOf(kMonster), .TargetCreep = 1, .Latency = 300, .Army = army}))
                               .Legion;
  // The command stands in for a second client: it lets one of the realm's allies join with
  // soldiers of his own.
  TheRealm().RunCommand("league-rally-join", {});
  const PbLegion joined = *commander.Take<NsLegionUpdated>().Legion;
  ASSERT_EQ(joined.Armies.size(), 2u);
  EXPECT_NE(joined.Armies[1].UserId, commander.Self().Id());
  // The commander brought 100, so anything above that came with the ally.
  EXPECT_GT(joined.SoldiersCount, 100);

  // 300 is the Latency of the call. At this moment the fleets have just set out, which leaves them
  // at sea for the recall below.
  AdvanceTo(legion.LaunchTime + 300 * kTicksPerSecond);
  // The two updates are taken in the order in which they came: first the ally's arrival, then the
  // departure.
  EXPECT_TRUE(commander.Take<NsLegionUpdated>().Legion->Armies[1].Arrived) << "the ally lives close by";
  EXPECT_EQ(commander.Take<NsLegionUpdated>().Legion->State, LegionState::Marching);
  commander.Inbox.clear();
  commander.Send(NcRecallLegion({.LegionId = legion.Id}));
  EXPECT_EQ(commander.Take<NsMarchStart>().MarchObj->Cmd, EMarchCommand::Back);
  EXPECT_EQ(commander.Take<NsLegionDisbanded>().LegionId, legion.Id);
}

TEST_F(SeaTest, AMemberWhoLeavesARallyTurnsBackAndTheCommanderEndsItAfterARestart) {
  TestClient& commander = LogInVeteran("first");
  TestClient& member = LogInVeteran("second");
  commander.Self().Info.LeagueId = member.Self().Info.LeagueId = 7;
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 100})}});
  const PbLegion legion = *commander
                               .Ask<NsLegionAssembled>(NcAssembleLegion(
                                   {.Destination = IdOf(kMonster), .TargetCreep = 1, .Latency = 600, .Army = army}))
                               .Legion;
  member.Send(NcJoinLegion({.LegionId = legion.Id, .Army = army}));

  member.Inbox.clear();
  member.Send(NcRecallFromLegion({.LegionId = legion.Id}));
  EXPECT_EQ(member.Take<NsMarchStart>().MarchObj->Cmd, EMarchCommand::Back);
  // What is left is the commander's own fleet: the member's 100 soldiers are taken off the total,
  // from 200 to 100.
  const PbLegion remaining = *member.Take<NsLegionUpdated>().Legion;
  EXPECT_EQ(remaining.ArmiesCount, 1);
  EXPECT_EQ(remaining.SoldiersCount, 100);

  // The rally is the commander's to end; a request from the member is refused.
  EXPECT_NO_THROW(member.Ask<NsError>(NcDisbandLegion({.LegionId = legion.Id})));
  Restart();
  // The clients from before the restart are not used again: the commander logs in anew and is read
  // from the restored state.
  TestClient& back = LogInVeteran("first");
  const auto& queues = *back.Self().Info.ArmyQueues;
  // A fleet that waits in a rally is kept among InLegions and not among the marches, so both lists
  // are checked.
  EXPECT_TRUE(queues.Marchs.empty());
  ASSERT_EQ(queues.InLegions.size(), 1u) << "the commander's fleet still waits at the rally point";
  EXPECT_EQ(queues.InLegions[0].MarchId, legion.Armies[0].ArmyId);
  back.Send(NcDisbandLegion({.LegionId = legion.Id}));
  // The rally point is the commander's own city, so his fleet arrives at once, with no voyage
  // back.
  EXPECT_EQ(back.Take<NsMarchArrive>().MarchId, legion.Armies[0].ArmyId) << "the commander's fleet was at home";
  EXPECT_EQ(back.Take<NsLegionDisbanded>().LegionId, legion.Id);
  EXPECT_TRUE(back.Ask<NsSyncLegion>(NcSyncLegion()).Legions.empty());
}

TEST_F(SeaTest, TheSearchFindsEveryLevelAndThenTheSameTargetAgain) {
  TestClient& client = LogInVeteran();
  const NcTargetSearch search({ETargetSearchType::EMonster, 30, client.Self().Info.Pos});
  const NsTargetSearch found = client.Ask<NsTargetSearch>(search);
  EXPECT_EQ(SpotAt(TheRealm(), CellOf(found.GridId)).TableId, 30);
  // Asked again from the same place, the search gives the same cell and does not wander to
  // another.
  EXPECT_EQ(client.Ask<NsTargetSearch>(search).GridId, found.GridId);
}

// A beaten monster's cell waits for its own to come back: the next search for that level puts no monster there, and a
// gathering fleet's island is not offered again while the fleet is on its way.
TEST_F(SeaTest, TheSearchPassesOverABeatenMonsterAndAnIslandThatAFleetIsBoundFor) {
  TestClient& client = LogInVeteran();
  const NcTargetSearch hunt({ETargetSearchType::EMonster, 10, client.Self().Info.Pos});
  const Cell shark = CellOf(client.Ask<NsTargetSearch>(hunt).GridId);
  // The strength is raised for a sure win, since the test needs this monster beaten.
  TheRealm().RunCommand("soldiers", {std::to_string(kSoldier), "3000", "0"});
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = kSoldier, .Health = 3000})}});
  const PbMarchObj march =
      *client.Ask<NsMarchStart>(NcMarchStart({.Army = army, .DestId = IdOf(shark), .Cmd = EMarchCommand::Killmonster}))
           .MarchObj;
  AdvanceTo(march.EndTime + kTicksPerSecond);
  ASSERT_EQ(client.Take<NsKillMonster>().Result, EFightResule::FrIntruderWin);
  EXPECT_EQ(SpotAt(TheRealm(), shark).What, Spot::Kind::Empty);

  const Cell next = CellOf(client.Ask<NsTargetSearch>(hunt).GridId);
  EXPECT_NE(next, shark);
  // The search may put a target on an empty cell, so the beaten monster's cell is looked at once
  // more after it.
  EXPECT_EQ(SpotAt(TheRealm(), shark).What, Spot::Kind::Empty);

  // Ten minutes bring the hunting fleet home, because March below sails with the default team
  // again.
  TheRealm().Advance(10 * kTicksPerMinute);
  const NcTargetSearch stone({ETargetSearchType::EStone, 5, client.Self().Info.Pos});
  const Cell island = CellOf(client.Ask<NsTargetSearch>(stone).GridId);
  March(client, EMarchCommand::Collect, island);
  EXPECT_NE(CellOf(client.Ask<NsTargetSearch>(stone).GridId), island);
}

TEST_F(SeaTest, ARivalsCardTellsWhatItsHarbourTells) {
  TestClient& client = LogInVeteran();
  const Cell home = kMonster + Cell{-3, -5};
  // The rival is described from the cell and its TableId alone, so the test can work out the
  // expected card by itself.
  const PbGridUserInfo rival = DescribeRival(home, SpotAt(TheRealm(), home).TableId);
  // The request carries nothing but the number, so the server has to find its way from it back to
  // the harbour.
  const auto card = client.Ask<NsGetUserInfo>(NcGetUserInfo({.Uid = rival.Id}));
  EXPECT_EQ(card.Name, rival.PlayerName);
  EXPECT_EQ(card.HeadIcon, rival.PlayerIcon);
  EXPECT_EQ(CellOf(card.Pos.OrDefault()), home);

  // The next number belongs to no captain, and the request is refused rather than answered with a
  // made-up card.
  EXPECT_NO_THROW(client.Ask<NsError>(NcGetUserInfo({.Uid = rival.Id + 1})));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
