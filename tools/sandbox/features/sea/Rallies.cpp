// Rallies: a commander calls the alliance to a target, and the fleets gather in his city, the rally point: his own
// waits there from the start, and each that joins sails there and waits. When the wait is over the fleets at the rally
// point sail for the target together, at the pace of the slowest, and those still on their way to it turn back. The
// rally is then on its way, until its last fleet reaches the target; each fleet there does its errand as a fleet of its
// own.
#include "sandbox/features/sea/Rallies.h"

#include <functional>
#include <numeric>

#include "messages/Hero.h"
#include "messages/Legion.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kSoldiersLimit = 1'000'000;
int64_t LaunchOf(const PbLegion& legion) { return legion.LaunchTime + int64_t{legion.Latency} * kTicksPerSecond; }

// When the rally's business is next due: setting out, or arriving.
int64_t DueOf(const Rallies& rallies, const PbLegion& legion) {
  if (legion.State == LegionState::Assembling) return LaunchOf(legion);
  return ValueOr(rallies.ArrivesAt, legion.Id, LaunchOf(legion));
}

void TellAlliance(Realm& realm, int64_t leagueId, const Packet& news) {
  for (Player* player : realm.OnlinePlayers()) {
    if (player->Info.LeagueId == leagueId) player->Push(news);
  }
}

int SoldierCount(const PbLegionArmy& army) {
  return std::accumulate(army.SoldierCounts.begin(), army.SoldierCounts.end(), 0);
}

void TurnBack(Realm& realm, const PbLegionArmy& army) {
  if (const auto owner = realm.FindPlayer(army.UserId)) {
    if (const auto fleet = FindVoyage(*owner, army.ArmyId)) SendHome(*owner, *fleet);
  }
}

// The fleets, soldiers and power of the rally, from the fleets that are in it.
void Recount(Realm& realm, PbLegion& legion) {
  legion.ArmiesCount = CountOf(legion.Armies);
  legion.SoldiersCount = 0;
  float power = 0;
  for (const PbLegionArmy& army : legion.Armies) {
    legion.SoldiersCount += SoldierCount(army);
    const auto owner = realm.FindPlayer(army.UserId);
    if (const auto fleet = owner ? FindVoyage(*owner, army.ArmyId) : nullptr) power += fleet->Power();
  }
  legion.BattlePower = ToInt(power);
}

// The fleet as its owner is told of it while it waits at the rally point, and at a login.
PbInLegion InLegionOf(Player& player, const Voyage& voyage, const PbLegion& legion) {
  const int64_t leaves = LaunchOf(legion);
  PbInLegion record({.QueueIndex = voyage.Slot,
                     .MarchId = voyage.MarchId,
                     .DisplayShip = voyage.Ship,
                     .Origin = legion.Origin,
                     .Destination = legion.Destination,
                     .LaunchTime = legion.LaunchTime,
                     .StartTime = leaves,
                     .EndTime = leaves + RouteTicks(player, voyage, CellOf(legion.Origin), CellOf(legion.Destination)),
                     .IsGanking = legion.TargetPlayer > 0,
                     .IsFarming = legion.TargetPlayer <= 0,
                     .StaffId = voyage.Staff,
                     .Heroes = voyage.Heroes});
  for (const auto& [soldierId, count] : voyage.Fit) {
    record.Soldiers.push_back(soldierId);
    record.SoldierCounts.push_back(count);
  }
  return record;
}

void WaitAtRallyPoint(Player& player, Voyage& voyage, const PbLegion& legion) {
  voyage.Now = Voyage::Stage::InRally;
  voyage.To = legion.Origin;
  voyage.StartAt = player.Now();
  voyage.EndAt = Realm::kNever;
  player.Push(NsMarchArriveInLegion(
      {.ArmyId = voyage.MarchId, .InLegion = InLegionOf(player, voyage, legion), .LockStaff = voyage.Staff}));
}

PbLegionArmy RecordOf(const Player& player, const Voyage& voyage, bool arrived) {
  PbLegionArmy record({.UserId = player.Id(),
                       .UserName = player.Info.UserName,
                       .UserAvatar = player.Info.UserIcon,
                       .ArmyId = voyage.MarchId,
                       .Heroes = voyage.Heroes,
                       .Arrived = arrived});
  for (const auto& [soldierId, count] : voyage.Fit) {
    record.Soldiers.push_back(soldierId);
    record.SoldierCounts.push_back(count);
  }
  return record;
}

// The commander's fleet: his city is the rally point, so it is there already.
PbLegionArmy Lead(Player& player, const PbLegion& legion, const PbArmy& army, EMarchCommand command) {
  const Cell target = CellOf(legion.Destination);
  const Cost cost = CostOf(player, command, target);
  Voyage mustered = Muster(player, army, command, target);
  mustered.Rally = legion.Id;
  mustered.LeavesAt = LaunchOf(legion);
  Charge(player, cost);
  Voyage& voyage = Embark(player, std::move(mustered));
  WaitAtRallyPoint(player, voyage, legion);
  return RecordOf(player, voyage, true);
}

// A member's fleet sails for the rally point, with the cost of the errand at the target.
PbLegionArmy Send(Player& player, const PbLegion& legion, const PbArmy& army, EMarchCommand command) {
  const Cost cost = CostOf(player, command, CellOf(legion.Destination));
  Voyage mustered = Muster(player, army, command, CellOf(legion.Origin));
  mustered.Rally = legion.Id;
  mustered.LeavesAt = LaunchOf(legion);
  Charge(player, cost);
  SetOut(player, std::move(mustered));
  return RecordOf(player, VoyagesOf(player).back(), false);
}

// A rally that is still gathering, or with `underWay` also one on its way.
PbLegion& LegionOf(Realm& realm, int64_t legionId, bool underWay = false) {
  auto& rallies = realm.State<Rallies>().ById;
  const auto legion = rallies.find(legionId);
  Require(legion != rallies.end() && (underWay || legion->second.State == LegionState::Assembling),
          "There is no such rally.", ErrorCode::ErrInvalidOperation);
  return legion->second;
}

// The fleets turn back.
void Break(Realm& realm, int64_t legionId, const std::function<bool(const PbLegionArmy&)>& leaves,
           bool underWay = false) {
  PbLegion& legion = LegionOf(realm, legionId, underWay);
  const int64_t leagueId = LeagueOf(realm, legion);
  std::erase_if(legion.Armies, [&](const PbLegionArmy& army) {
    if (!leaves(army)) return false;
    TurnBack(realm, army);
    return true;
  });
  Recount(realm, legion);
  if (legion.Armies.empty() || legion.Armies[0].UserId != legion.Commander) {
    for (const PbLegionArmy& army : legion.Armies) TurnBack(realm, army);
    realm.State<Rallies>().ById.erase(legionId);
    realm.State<Rallies>().ArrivesAt.erase(legionId);
    return TellAlliance(realm, leagueId, NsLegionDisbanded({.LegionId = legionId}));
  }
  TellAlliance(realm, leagueId, NsLegionUpdated({.Legion = legion}));
}

void RequireCommander(Player& player, int64_t legionId, bool underWay = false) {
  Require(LegionOf(player.GetRealm(), legionId, underWay).Commander == player.Id(), "Only the commander may do that.",
          ErrorCode::ErrInvalidOperation);
}

void Disband(Player& player, const NcDisbandLegion& request) {
  RequireCommander(player, request.LegionId);
  Break(player.GetRealm(), request.LegionId, [](const PbLegionArmy&) { return true; });
}

// Also on its way: every fleet turns for home.
void RecallAll(Player& player, const NcRecallLegion& request) {
  RequireCommander(player, request.LegionId, true);
  Break(
      player.GetRealm(), request.LegionId, [](const PbLegionArmy&) { return true; }, true);
}

// A fleet may turn back also when the rally is on its way.
void Leave(Player& player, const NcRecallFromLegion& request) {
  Break(
      player.GetRealm(), request.LegionId, [&](const PbLegionArmy& army) { return army.UserId == player.Id(); }, true);
}

void Kick(Player& player, const NcKickFromLegion& request) {
  RequireCommander(player, request.LegionId);
  Require(request.UserId != player.Id(), "The commander cannot kick himself.", ErrorCode::ErrInvalidOperation);
  Break(player.GetRealm(), request.LegionId, [&](const PbLegionArmy& army) { return army.UserId == request.UserId; });
}

NsSyncLegion Legions(Player& player, const NcSyncLegion&) {
  NsSyncLegion answer;
  Realm& realm = player.GetRealm();
  for (const auto& [id, legion] : realm.State<Rallies>().ById) {
    if (player.Info.LeagueId != 0 && LeagueOf(realm, legion) == player.Info.LeagueId) answer.Legions.push_back(legion);
  }
  return answer;
}

int64_t NextDue(Realm& realm) {
  const Rallies& rallies = realm.State<Rallies>();
  int64_t next = Realm::kNever;
  for (const auto& [id, legion] : rallies.ById) {
    const int64_t due = DueOf(rallies, legion);
    if (next == Realm::kNever || due < next) next = due;
  }
  return next;
}

// The last of the rally's fleets to reach the target; the wait's end if none is at sea any more.
int64_t LastArrival(Realm& realm, const PbLegion& legion) {
  int64_t last = LaunchOf(legion);
  for (const PbLegionArmy& army : legion.Armies) {
    const auto owner = realm.FindPlayer(army.UserId);
    const auto fleet = owner ? FindVoyage(*owner, army.ArmyId) : nullptr;
    if (fleet && fleet->Now == Voyage::Stage::Sailing && fleet->Command != EMarchCommand::Back)
      last = std::max(last, fleet->EndAt);
  }
  return last;
}

// The fleets at the rally point set sail together and arrive together; those still on their way to it turn back.
void SetSailTogether(Realm& realm, PbLegion& legion) {
  std::vector<std::pair<Player*, Voyage*>> fleets;
  std::erase_if(legion.Armies, [&](const PbLegionArmy& army) {
    const auto owner = realm.FindPlayer(army.UserId);
    const auto fleet = owner ? FindVoyage(*owner, army.ArmyId) : nullptr;
    if (fleet && fleet->Now == Voyage::Stage::InRally) {
      fleets.emplace_back(&*owner, &*fleet);
      return false;
    }
    TurnBack(realm, army);
    return true;
  });
  const Cell from = CellOf(legion.Origin);
  const Cell to = CellOf(legion.Destination);
  int64_t slowest = kTicksPerSecond;
  for (const auto& [owner, fleet] : fleets) slowest = std::max(slowest, RouteTicks(*owner, *fleet, from, to));
  for (const auto& [owner, fleet] : fleets) {
    fleet->From = legion.Origin;
    fleet->To = legion.Destination;
    fleet->RouteTicks = slowest;
    SetSail(*owner, *fleet);
  }
  Recount(realm, legion);
}

// A rally whose wait is over is on its way; one that has reached its target leaves the fleets on their own.
void Proceed(Realm& realm) {
  Rallies& rallies = realm.State<Rallies>();
  for (auto entry = rallies.ById.begin(); entry != rallies.ById.end();) {
    PbLegion& legion = entry->second;
    if (DueOf(rallies, legion) > realm.Now()) {
      ++entry;
      continue;
    }
    const int64_t leagueId = LeagueOf(realm, legion);
    if (legion.State == LegionState::Assembling) {
      SetSailTogether(realm, legion);
      legion.State = LegionState::Marching;
      rallies.ArrivesAt[legion.Id] = std::max(LastArrival(realm, legion), realm.Now() + 1);
      TellAlliance(realm, leagueId, NsLegionUpdated({.Legion = legion}));
      ++entry;
      continue;
    }
    rallies.ArrivesAt.erase(legion.Id);
    TellAlliance(realm, leagueId, NsLegionDisbanded({.LegionId = legion.Id}));
    entry = rallies.ById.erase(entry);
  }
}

}  // namespace VELMORA_UNITY_ID

int64_t LeagueOf(Realm& realm, const PbLegion& legion) {
  const auto commander = realm.FindPlayer(legion.Commander);
  return commander ? commander->Info.LeagueId : 0;
}

void Assemble(Player& player, const NcAssembleLegion& request) {
  Require(player.Info.LeagueId != 0, "Only an alliance rallies.", ErrorCode::ErrInvalidOperation);
  Require(request.Latency > 0, "A rally waits for its members.", ErrorCode::ErrInvalidOperation);
  Realm& realm = player.GetRealm();
  const bool onMonster = request.TargetPlayer == 0;
  PbLegion legion({.Id = realm.NewId(EIdType::ItLegion),
                   .LaunchTime = player.Now(),
                   .Latency = request.Latency,
                   .Origin = IdOf(HomeOf(player)),
                   .Destination = request.Destination,
                   .Commander = player.Id(),
                   .CommanderName = player.Info.UserName,
                   .CommanderAvatar = player.Info.UserIcon,
                   .ArmiesLimit = std::max(TechValue(player, TechnologyAttributeType::EtAssembleLegionMemberMax), 1),
                   .SoldiersLimit = kSoldiersLimit,
                   .TargetPlayer = request.TargetPlayer,
                   .TargetCreep = request.TargetCreep});
  const auto command = onMonster ? EMarchCommand::Legionfarm : EMarchCommand::Legiongank;
  legion.Armies.push_back(Lead(player, legion, request.Army.OrDefault(), command));
  Recount(realm, legion);
  realm.State<Rallies>().ById[legion.Id] = legion;
  TellAlliance(realm, player.Info.LeagueId, NsLegionAssembled({.Legion = legion}));
}

void Join(Player& player, const NcJoinLegion& request) {
  Realm& realm = player.GetRealm();
  PbLegion& legion = LegionOf(realm, request.LegionId);
  Require(player.Info.LeagueId != 0 && player.Info.LeagueId == LeagueOf(realm, legion),
          "The rally is another alliance's.", ErrorCode::ErrInvalidOperation);
  Require(std::ranges::none_of(legion.Armies, [&](const PbLegionArmy& army) { return army.UserId == player.Id(); }),
          "The player has joined already.", ErrorCode::ErrInvalidOperation);
  Require(legion.ArmiesCount < legion.ArmiesLimit, "The rally is full.", ErrorCode::ErrInvalidOperation);
  const bool onMonster = legion.TargetPlayer == 0;
  legion.Armies.push_back(Send(player, legion, request.Army.OrDefault(),
                               onMonster ? EMarchCommand::Assemble2Farm : EMarchCommand::Assemble2Gank));
  Recount(realm, legion);
  TellAlliance(realm, player.Info.LeagueId, NsLegionUpdated({.Legion = legion}));
}

void RecallRally(Player& player, int64_t marchId) {
  const auto voyage = FindVoyage(player, marchId);
  Require(voyage && voyage->Rally != 0, "That fleet is in no rally.", ErrorCode::ErrInvalidOperation);
  RecallAll(player, NcRecallLegion({.LegionId = voyage->Rally}));
}

void ReachRallyPoint(Player& player, Voyage& voyage) {
  Realm& realm = player.GetRealm();
  const auto legion = FindValue(realm.State<Rallies>().ById, voyage.Rally);
  if (!legion || legion->State != LegionState::Assembling) return SendHome(player, voyage);
  const auto army = std::ranges::find(legion->Armies, voyage.MarchId, &PbLegionArmy::ArmyId);
  if (army == legion->Armies.end()) return SendHome(player, voyage);
  army->Arrived = true;
  WaitAtRallyPoint(player, voyage, *legion);
  TellAlliance(realm, LeagueOf(realm, *legion), NsLegionUpdated({.Legion = *legion}));
}

void RegisterRallies(Realm& realm) {
  realm.On(Assemble);
  realm.On(Join);
  realm.On(Disband);
  realm.On(RecallAll);
  realm.On(Leave);
  realm.On(Kick);
  realm.On(Legions);
  realm.Schedule(NextDue, Proceed);
  // After the marches' own snapshot, which leaves out the fleets at a rally point.
  realm.Listen([](Player& player, const LoggingIn&) {
    for (const Voyage& voyage : VoyagesOf(player)) {
      if (voyage.Now != Voyage::Stage::InRally) continue;
      const auto legion = FindValue(player.GetRealm().State<Rallies>().ById, voyage.Rally);
      if (legion && player.Info.ArmyQueues)
        player.Info.ArmyQueues->InLegions.push_back(InLegionOf(player, voyage, *legion));
    }
  });
}

}  // namespace velmora::sandbox
