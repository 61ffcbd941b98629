// Fleets set out, speed up, turn back and come home. What they do at their target is in Errands.cpp.
#include "data/TableConst.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRSpeedaddition.h"
#include "messages/Defense.h"
#include "messages/Explore.h"
#include "messages/Investigation.h"
#include "messages/Item.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
// Takes a voyage through its life. Muster checks the team, the soldiers and the route, Embark
// locks the team and moves the soldiers out of the garrison, and SetSail starts the clock. After
// that the schedule drives it: NextToEnd names the fleet whose stage ends first, and EndStage
// passes it on to its errand or rally point, to the way back, or to ComeHome, which settles what
// Embark took. The list of voyages, the Locked flags and the soldier counts describe the same
// fleets and have to change together. Rallies take the same steps, but wait between embarking and
// sailing.
inline namespace VELMORA_UNITY_ID {

constexpr int kSlots = 4;
constexpr const char* kTerritoriesFullText = "ServerTerritoriesFull";
// The client's own words for a room that takes no more.
constexpr const char* kRoomFullText = "SupportText3";

// The territories held and those a fleet is on its way to take, so that two fleets sent together cannot pass the
// limit between them.
int TerritoriesHeldOrSought(Player& player) {
  const auto held = [&](Cell cell) {
    return FindIf(player.Info.Manors, [cell](const PbManor& manor) { return CellOf(*manor.Pos) == cell; });
  };
  // With 3 territories held, a fleet bound for a new cell makes 4, while one bound for a cell
  // already held adds nothing. A fleet that has turned back no longer counts, as its command is
  // then Back.
  int count = static_cast<int>(player.Info.Manors.size());
  for (const Voyage& voyage : VoyagesOf(player)) {
    const bool takesCell = voyage.Command == EMarchCommand::Occupy || voyage.Command == EMarchCommand::Grab;
    if (takesCell && !held(voyage.Target())) ++count;
  }
  return count;
}

// The player's bonus for a command, as the march form adds it up: each attribute is a share of at most 1.
float SpeedBonusOf(Player& player, EMarchCommand command) {
  using enum EPlayerAttr;
  // Each share is clamped on its own and not the sum, so a general share of 1 and a full share for
  // the command give 2.
  const auto share = [&](EPlayerAttr attr) { return Clamp01(static_cast<float>(AttrOf(player, attr)) / kPerMille); };
  const float general = share(PA_MarchSpeedUp);
  switch (SingleCommand(command)) {
    case EMarchCommand::Killmonster: return general + share(PA_MonsterMarchSpeedUp);
    case EMarchCommand::Collect: return general + share(PA_CollotionMarchSpeedUp);
    case EMarchCommand::Defend: return general + share(PA_DefendMarchSpeedUp);
    case EMarchCommand::Occupy: return general + share(PA_OccupyMarchSpeedUp);
    case EMarchCommand::Siege: return general + share(PA_AttackCityMarchSpeedUp);
    case EMarchCommand::Grab: return general + share(PA_GrabMarchSpeedUp);
    case EMarchCommand::Enter:
    case EMarchCommand::Reinforce: return general;
    default: return 0;
  }
}

// As the march form forecasts it.
float SpeedOf(Player& player, const Voyage& voyage) {
  // In cells a second. Scouts and transports sail without soldiers.
  constexpr float kScoutSpeed = 0.3f;
  constexpr float kTransportSpeed = 0.01f;
  if (voyage.Command == EMarchCommand::Scout) return kScoutSpeed;
  if (voyage.Command == EMarchCommand::Transport) return kTransportSpeed;

  // Only scouts and transports may be mustered without soldiers, and both have returned above, so
  // a newly mustered fleet has at least one kind here to replace this starting value.
  float slowest = std::numeric_limits<float>::max();
  for (const auto& [soldierId, count] : voyage.Fit) slowest = std::min(slowest, Row<DRSoldier>(soldierId).Speed);
  const DRSpeedaddition& factors = Row<DRSpeedaddition>(1);
  // Grab sails with the siege factor. A command that is not in the map gets the factor 1 from
  // ValueOr below.
  const std::map<EMarchCommand, float> factorOf{{EMarchCommand::Killmonster, factors.Killmonsterspeed},
                                                {EMarchCommand::Collect, factors.Collectspeed},
                                                {EMarchCommand::Defend, factors.Defendspeed},
                                                {EMarchCommand::Occupy, factors.Occupantspeed},
                                                {EMarchCommand::Siege, factors.Siegespeed},
                                                {EMarchCommand::Grab, factors.Siegespeed},
                                                {EMarchCommand::Enter, factors.Enterspeed},
                                                {EMarchCommand::Reinforce, factors.Reinforcementspeed}};
  // A voyage to an NPC city gets its bonus twice.
  const float bonus = 1 + SpeedBonusOf(player, voyage.Command);
  const float speed = slowest * ValueOr(factorOf, SingleCommand(voyage.Command), 1) * bonus;
  // With a bonus share of 0.2 the factor is 1.2 for other commands, and 1.2 * 1.2 = 1.44 for
  // Enter.
  return voyage.Command == EMarchCommand::Enter ? speed * bonus : speed;
}

// Starts a leg in either direction, with passRate as the part of the route that already lies
// behind the fleet. RouteTicks must be set before. A route of 100 seconds at a rate of 0.75 ends
// in 25 seconds, and no leg is shorter than one second.
void Sail(Player& player, Voyage& voyage, float passRate) {
  voyage.Now = Voyage::Stage::Sailing;
  voyage.RateAtStart = passRate;
  voyage.StartAt = player.Now();
  voyage.EndAt = player.Now() + std::max(ToLong((1.0 - passRate) * voyage.RouteTicks), kTicksPerSecond);
  player.Push(NsMarchStart({.MarchObj = ToMarchRecord(voyage, player.Now()),
                            .LockStaff = voyage.Staff,
                            .TransportTeam = ToTransportTeam(player, voyage)}));
  FleetsChanged(player.GetRealm());
}

// The owner of the city that a fleet is heading for. A rally's fleets gather in an ally's city, which has nothing to
// fear from them.
Ptr<Player> VictimOf(Player& player, const Voyage& voyage) {
  if (voyage.Command == EMarchCommand::Back || voyage.IsGathering(player.Now())) return nullptr;
  return CityAt(player.GetRealm(), voyage.Target());
}

// What a transport takes from the stores.
Cost LoadOf(const PbTransport& transport) {
  Cost load;
  for (const PbResource& resource : transport.Resources) {
    // A negative amount is refused and not just skipped, because Start copies the whole list into
    // the delivery. Amounts of the same type add up: 100 and 50 are charged as 150, and entries of
    // 0 are left out of the cost.
    Require(resource.Num >= 0, "A negative load.");
    if (resource.Num > 0) load.Money[static_cast<EMoneyType>(resource.Type)] += resource.Num;
  }
  Require(!load.Money.empty(), "The transport carries nothing.");
  return load;
}

void Start(Player& player, const NcMarchStart& request) {
  const Cell target = CellOf(request.DestId);
  // CostOf and Muster come first because both can refuse, and neither takes anything from the
  // player. The new voyage is not yet in his list either, so the count of territories sought does
  // not include it.
  Cost cost = CostOf(player, request.Cmd, target);
  Voyage voyage = Muster(player, request.Army.OrDefault(), request.Cmd, target);
  if (request.Cmd == EMarchCommand::Reinforce) {
    int soldiers = 0;
    for (const auto& [id, count] : voyage.Fit) soldiers += count;
    const auto host = CityAt(player.GetRealm(), target);
    RequireOrSay(host && HasRoomFor(*host, soldiers), "The ally's room is full.", kRoomFullText);
  }
  voyage.Attack = request.Attack;
  if (request.Cmd == EMarchCommand::Transport) {
    // CostOf has checked that the city is an ally's but gives no cost for a transport, so the load
    // itself becomes the cost.
    cost = LoadOf(request.Transport.OrDefault());
    voyage.Delivery = request.Transport.OrDefault().Resources;
    voyage.Consignment = request.Transport.OrDefault();
    // The consignment is addressed to the player whose city stands at the target, whatever name
    // and id the client sent.
    if (const auto ally = CityAt(player.GetRealm(), target)) {
      voyage.Consignment.TargetUId = ally->Info.UserId;
      voyage.Consignment.TargetName = ally->Info.UserName;
    }
  }
  Charge(player, cost);
  if (request.BreakShield) SetShield(player, 0);
  SetOut(player, std::move(voyage));
}

void GoToCity(Player& player, const Explore::NcGoToCity& request) {
  const DRNpccity& city = Row<DRNpccity>(request.City);
  // The voyage leads to the landing point, so the city is remembered by its id in NpcCity. CostOf
  // has no case for Enter and is not asked, and the journey is free.
  const Cell landing{ToInt(city.LandingPointX), ToInt(city.LandingPointY)};
  Voyage voyage = Muster(player, request.Army.OrDefault(), EMarchCommand::Enter, landing);
  voyage.NpcCity = city.Id;
  SetOut(player, std::move(voyage));
}

void Recall(Player& player, const NcMarchRecall& request) {
  const auto voyage = FindVoyage(player, request.MarchId);
  // A fleet on its way back is refused because SendHome would take its target, which is already
  // the home, as the place it sails from.
  Require(voyage && voyage->Command != EMarchCommand::Back && voyage->Now != Voyage::Stage::Fighting,
          "That fleet cannot be recalled.", ErrorCode::ErrInvalidOperation);
  SendHome(player, *voyage);
}

// Shortens the leg under way. A speed-up of another type, or one for a fleet that is not sailing,
// is passed over and leaves Applied as it was, so the sender can tell that nothing happened.
void Hasten(Player& player, const SpeedUp& speedUp) {
  const auto voyage = speedUp.Type == ESpeedUpTypeEnum::SuArmyMarch ? FindVoyage(player, speedUp.Target) : nullptr;
  if (!voyage || voyage->Now != Voyage::Stage::Sailing) return;
  // The rate is read first, while the start and end still describe the old leg. The new leg then
  // begins now from that point of the route.
  voyage->RateAtStart = voyage->PassRate(player.Now());
  voyage->StartAt = player.Now();
  // The percentage is taken of the time left before the fixed part is deducted. With 600 seconds
  // left, a speed-up of 60 seconds and 50 percent saves 60 + 300 = 360 and leaves 240.
  const int64_t saved = speedUp.Ticks + (voyage->EndAt - player.Now()) * speedUp.Percent / 100;
  voyage->EndAt = std::max(voyage->EndAt - saved, player.Now() + kTicksPerSecond);
  speedUp.Applied = true;

  const NsMarchSpeedUp news({.MarchId = voyage->MarchId, .EndTime = voyage->EndAt, .PassRate = voyage->RateAtStart});
  player.Push(news);
  // The victim was given the old arrival time when the fleet set sail, so he needs the new one as
  // well.
  if (const auto victim = VictimOf(player, *voyage)) victim->Push(news);
  FleetsChanged(player.GetRealm());
}

// Diamonds bring the fleet to its target at once, as the speed-up dialog prices it.
void HastenNow(Player& player, const NcMarchSpeedUp& request) {
  const auto voyage = FindVoyage(player, request.MarchId);
  Require(voyage && voyage->Now == Voyage::Stage::Sailing, "That fleet is not under way.",
          ErrorCode::ErrInvalidOperation);
  const int64_t left = voyage->EndAt - player.Now();
  Charge(player, EMoneyType::MtDiamond, DiamondsFor(left));
  bool applied = false;
  // Saving all the time that is left would end the leg now, but Hasten keeps one second, after
  // which the schedule lets the fleet arrive in the usual way.
  Hasten(player, SpeedUp{ESpeedUpTypeEnum::SuArmyMarch, request.MarchId, left, applied});
}

// The voyage is taken by value because callers pass an element of the very list from which the
// next statement erases it. A reference would be dangling for the rest of the method.
void ComeHome(Player& player, const Voyage voyage) {
  std::erase_if(VoyagesOf(player), [&](const Voyage& other) { return other.MarchId == voyage.MarchId; });
  player.State<Fleets>().Teams[voyage.Staff].Locked = false;
  // If 100 sailed and 80 are fit and 20 wounded, March falls by 100, Garrison grows by 80 and
  // Injuer by 20. The loop goes by Fit, so the wounded of a kind are settled only while that kind
  // has an entry there, even one of 0.
  for (const auto& [soldierId, fit] : voyage.Fit) {
    const int wounded = ValueOr(voyage.Wounded, soldierId);
    PbUserSoldier& stock = SoldiersOf(player, soldierId);
    stock.March -= fit + wounded;
    stock.Garrison += fit;
    stock.Injuer += wounded;
  }
  for (const PbLootResult& loot : voyage.Cargo) Grant(player, loot);
  player.Push(NsMarchArrive({.MarchId = voyage.MarchId,
                             .QueueIndex = voyage.Slot,
                             .UnlockStaff = {voyage.Staff},
                             .Loots = voyage.Cargo,
                             .Soldiers = player.Info.Soldiers,
                             .TransportTeam = ToTransportTeam(player, voyage)}));
}

Ptr<Voyage> NextToEnd(Player& player) {
  Ptr<Voyage> next;
  for (Voyage& voyage : VoyagesOf(player)) {
    // Fleets waiting at a rally point have no end and are passed over. Of two that end together
    // the first in the list is taken, and the result is null when none has an end.
    if (voyage.EndAt != Realm::kNever && (!next || voyage.EndAt < next->EndAt)) next = &voyage;
  }
  return next;
}

void EndStage(Player& player) {
  // The schedule names a time only when NextToEnd finds a fleet, so there is one here.
  Voyage& voyage = *NextToEnd(player);
  // A stage other than sailing that runs out is an errand that is over.
  if (voyage.Now != Voyage::Stage::Sailing) return SendHome(player, voyage);
  if (voyage.Command == EMarchCommand::Back) {
    ComeHome(player, voyage);
  } else if (voyage.IsGathering(player.Now())) {
    ReachRallyPoint(player, voyage);
  } else {
    // To the client a rally's own fleet arrives only at home, so at the target it goes straight to its errand.
    const bool leadsRally = voyage.Command == EMarchCommand::Legionfarm || voyage.Command == EMarchCommand::Legiongank;
    if (!leadsRally) {
      player.Push(NsMarchArrive({.MarchId = voyage.MarchId,
                                 .QueueIndex = voyage.Slot,
                                 .TransportTeam = ToTransportTeam(player, voyage, true)}));
    }
    StartErrand(player, voyage);
  }
  FleetsChanged(player.GetRealm());
}

}  // namespace VELMORA_UNITY_ID

// A shield that ends at 0 is down.
void SetShield(Player& player, int64_t endTick) {
  const bool isUp = endTick != 0;
  // Both flags stop a siege in CostOf, so the birth shield has to go in either case: a new war
  // shield replaces it, and an end at 0 must leave the city open.
  player.Info.InBirthShield = false;
  player.Info.InWarShield = isUp;
  player.Info.ShieldValidity = endTick;
  player.Push(NsShieldUpdate({.InWarShield = isUp, .ShieldValidity = endTick}));
  for (Player* observer : ObserversOf(player.GetRealm(), HomeOf(player))) {
    observer->Push(NsAoiShieldUpdate({.AoiId = IdOf(HomeOf(player)), .InWarShield = isUp, .ExpirationTime = endTick}));
  }
  CellChanged(player.GetRealm(), HomeOf(player));
}

// A team sails in the slot of its own number, and only with a ship fitted.
Voyage Muster(Player& player, const PbArmy& army, EMarchCommand command, Cell target) {
  // The staff id is the place in the list of teams and also the slot, so with 4 slots the teams 0
  // to 3 can sail. Nothing is locked or moved here; that is left to Embark, so a mustered voyage
  // may still be dropped.
  const auto team = ElementAt(player.State<Fleets>().Teams, army.StaffId);
  Require(team && army.StaffId < kSlots && !team->Heroes.empty(), "There is no such team.",
          ErrorCode::NoStaffAvailable);
  Require(team->ShipId > 0, "The team has no ship.", ErrorCode::NoStaffAvailable);
  Require(!team->Locked, "The team is at sea.", ErrorCode::ErrStaffTeamOnMarch);
  Voyage voyage{.Slot = army.StaffId,
                .Staff = army.StaffId,
                .Ship = team->ShipId,
                .Heroes = team->Heroes,
                .Command = command,
                .OriginalCommand = command,
                .From = IdOf(HomeOf(player)),
                .To = IdOf(target)};
  for (const PbSoldier& soldier : army.Soldiers) {
    if (soldier.Health <= 0) continue;
    // What was already mustered of the same kind is deducted, so a kind listed twice cannot exceed
    // the garrison. With 100 in the garrison, a first entry of 60 fits, and a second of 60 finds
    // room for only 40 and is refused.
    const int room = SoldiersOf(player, soldier.TableId).Garrison - voyage.Fit[soldier.TableId];
    Require(soldier.Health <= room, "The city has too few soldiers.", ErrorCode::NoSoilderAvailable);
    voyage.Fit[soldier.TableId] += soldier.Health;
  }
  const bool sailsEmpty = command == EMarchCommand::Scout || command == EMarchCommand::Transport;
  Require(!voyage.Fit.empty() || sailsEmpty, "The fleet has no soldiers.", ErrorCode::NoSoilderAvailable);

  // This comes after the soldiers are counted, because the slowest kind among them sets the speed.
  voyage.RouteTicks = RouteTicks(player, voyage, HomeOf(player), target);
  return voyage;
}

int64_t RouteTicks(Player& player, const Voyage& voyage, Cell from, Cell to) {
  const auto length = RouteLength(from, to);
  Require(length.has_value(), "There is no way there.", ErrorCode::ErrInvalidOperation);
  // Whole seconds, and at least one. A scout at 0.3 cells a second needs 333 seconds for 100
  // cells.
  return int64_t{std::max(ToInt(*length / SpeedOf(player, voyage)), 1)} * kTicksPerSecond;
}

// Refuses a command that does not fit what is on the cell.
Cost CostOf(Player& player, EMarchCommand command, Cell target) {
  Realm& realm = player.GetRealm();
  const Spot spot = SpotAt(realm, target);
  const auto city = CityAt(realm, target);
  const auto expect = [](bool fits) { Require(fits, "That cannot be done there.", ErrorCode::ErrInvalidOperation); };
  // Rallies ask for their costs here too, with commands of their own. SingleCommand has to turn
  // those into the errand of a single fleet, or they would end in the default and be refused.
  switch (SingleCommand(command)) {
    case EMarchCommand::Killmonster:
      expect(spot.What == Spot::Kind::Monster);
      return {.ActionPower = Row<DRMonsterslg>(spot.TableId).Action};
    case EMarchCommand::Collect: expect(spot.What == Spot::Kind::Resource); return {};
    case EMarchCommand::Defend: expect(IsSea(target) && spot.What == Spot::Kind::Empty && !city); return {};
    case EMarchCommand::Occupy:
    case EMarchCommand::Grab:
      expect(IsSea(target) && spot.What == Spot::Kind::Empty && !city);
      // The count does not include the fleet now asked for, so it must be below the limit: with a
      // limit of 5, a count of 4 passes and 5 is refused.
      RequireOrSay(TerritoriesHeldOrSought(player) < player.Info.ManorUpLimit,
                   "The captain holds as many territories as his research allows.", kTerritoriesFullText);
      return {};
    case EMarchCommand::Siege:
      expect(spot.What == Spot::Kind::Rival || (city && city.Get() != &player));
      // A rival's spot may have no player's city, so there is a shield to look at only when there
      // is one.
      Require(!city || !(city->Info.InBirthShield || city->Info.InWarShield), "The city is shielded.",
              ErrorCode::ErrCannotSiegeEnemyInShield);
      return {};
    case EMarchCommand::Scout: return {.Money = {{EMoneyType::MtGold, GetIntConst(TableConst::ScoutGold)}}};
    case EMarchCommand::Reinforce:
    case EMarchCommand::Transport:
      expect(city && city.Get() != &player);
      // Players without an alliance all have the id 0, so comparing the ids alone would make
      // allies of them.
      Require(player.Info.LeagueId != 0 && city->Info.LeagueId == player.Info.LeagueId, "That city is not an ally's.",
              ErrorCode::ErrInvalidOperation);
      return {};
    default: throw Refusal("The sandbox knows no such march.", ErrorCode::ErrFunctionUnavailable);
  }
}

Voyage& Embark(Player& player, Voyage mustered) {
  // The reference is to the entry in the player's list, so what is set from here on, and later by
  // Sail, changes the fleet itself and not a copy.
  Voyage& voyage = VoyagesOf(player).emplace_back(std::move(mustered));
  voyage.MarchId = player.GetRealm().NewId(EIdType::ItUserMarch);
  player.State<Fleets>().Teams[voyage.Staff].Locked = true;
  // The soldiers move from Garrison to March, and the sum of the two stays the same. ComeHome
  // relies on this when it takes them out of March.
  for (const auto& [soldierId, count] : voyage.Fit) {
    SoldiersOf(player, soldierId).Garrison -= count;
    SoldiersOf(player, soldierId).March += count;
  }
  PushSoldiers(player);
  return voyage;
}

// Embarking and sailing are separate steps because a rally's commander embarks at once but sets
// sail only when the wait is over.
void SetOut(Player& player, Voyage mustered) { SetSail(player, Embark(player, std::move(mustered))); }

void SetSail(Player& player, Voyage& voyage) {
  // Sail has to come first, since it sets the start and end that the warning carries.
  Sail(player, voyage, 0);
  if (const auto victim = VictimOf(player, voyage)) {
    const PbInvestigationItemReport warning(
        {voyage.MarchId, 0, voyage.Command, player.Info.UserName, voyage.EndAt, voyage.StartAt});
    victim->Push(NsInvestigationItemReport({.InvReport = warning}));
  }
}

Ptr<Voyage> FindVoyage(Player& player, int64_t marchId) {
  return FindIf(VoyagesOf(player), [marchId](const Voyage& voyage) { return voyage.MarchId == marchId; });
}

void SendHome(Player& player, Voyage& voyage) {
  // The leader of a rally waits in his own city.
  if (voyage.Now == Voyage::Stage::InRally && voyage.To == IdOf(HomeOf(player))) return ComeHome(player, voyage);
  // The victim must be looked up before the command becomes Back and the target changes, because
  // VictimOf finds nobody for a returning fleet.
  if (const auto victim = VictimOf(player, voyage)) victim->Push(NsArmysInfo({.RemoveArmys = {voyage.MarchId}}));
  const bool isUnderWay = voyage.Now == Voyage::Stage::Sailing;
  // The way back is as long as the way already made. Recalled after 30 of 100 seconds, the fleet
  // has passed 0.3, starts back at a rate of 0.7 and is home in 30 seconds. From an errand it
  // sails the whole route.
  const float passRate = isUnderWay ? 1 - voyage.PassRate(player.Now()) : 0;
  // A rally's fleet is not where its own way from home led it.
  if (voyage.Rally != 0 && !isUnderWay) voyage.RouteTicks = RouteTicks(player, voyage, voyage.Target(), HomeOf(player));
  // The errand is ended while the command and the target still say what and where it was.
  if (!isUnderWay) EndErrand(player, voyage);
  voyage.Command = EMarchCommand::Back;
  // The old target becomes the start, and the home is asked for anew, so the fleet sails for the
  // place where the city stands now.
  voyage.From = std::exchange(voyage.To, IdOf(HomeOf(player)));
  // A fleet recalled as it sets out would have a rate of 1 and no way left. The cap leaves a
  // hundredth of the route, 10 seconds of 1000.
  Sail(player, voyage, std::min(passRate, 0.99f));
}

void RegisterMarches(Realm& realm) {
  realm.On(Start);
  realm.On(GoToCity);
  realm.On(Recall);
  realm.On(HastenNow);
  // The snapshot has told it all.
  realm.On([](Player&, const NcReqMarchInfo&) {});
  realm.Listen(Hasten);
  // Rallies add their waiting fleets to the ArmyQueues set here, so this has to run before their
  // own login listener. The transport teams are cleared first, or each login would list them
  // again.
  realm.Listen([](Player& player, const LoggingIn&) {
    player.Info.ArmyQueues = ToQueues(player);
    player.Info.TransportTeams.clear();
    for (const Voyage& voyage : VoyagesOf(player)) {
      if (const auto team = ToTransportTeam(player, voyage)) player.Info.TransportTeams.push_back(*team);
    }
  });
  // The time and the handler both go by NextToEnd, so EndStage deals with the very fleet whose
  // time was named, one at a time.
  realm.Schedule([](Player& player) { return NextToEnd(player) ? NextToEnd(player)->EndAt : Realm::kNever; }, EndStage);
}

}  // namespace velmora::sandbox
