// Rallies: a commander calls the alliance to a target, and every fleet that joins sets out at once and arrives when
// the wait is over. Each fleet then does its errand as a fleet of its own. The rally ends when the wait does.
#include <functional>
#include <numeric>

#include "messages/Legion.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
namespace {

constexpr int kSoldiersLimit = 1'000'000;

struct Rallies {
  std::map<int64_t, PbLegion> ById;
  VELMORA_SAVED(ById)
};

int64_t LaunchOf(const PbLegion& legion) { return legion.LaunchTime + int64_t{legion.Latency} * kTicksPerSecond; }

void TellAlliance(Realm& realm, int64_t leagueId, const Packet& news) {
  for (Player* player : realm.OnlinePlayers()) {
    if (player->Info.LeagueId == leagueId) player->Push(news);
  }
}

int64_t LeagueOf(Realm& realm, const PbLegion& legion) {
  const auto commander = realm.FindPlayer(legion.Commander);
  return commander ? commander->Info.LeagueId : 0;
}

int SoldierCount(const PbLegionArmy& army) {
  return std::accumulate(army.SoldierCounts.begin(), army.SoldierCounts.end(), 0);
}

void TurnBack(Realm& realm, const PbLegionArmy& army) {
  if (const auto owner = realm.FindPlayer(army.UserId)) {
    if (const auto fleet = FindVoyage(*owner, army.ArmyId)) SendHome(*owner, *fleet);
  }
}

// The fleet leaves now, and sails so as to arrive when the wait is over.
PbLegionArmy Send(Player& player, const PbLegion& legion, const PbArmy& army, EMarchCommand command) {
  const Cell target = CellOf(legion.Destination);
  const Cost cost = CostOf(player, command, target);
  Voyage voyage = Muster(player, army, command, target);
  const int64_t wait = std::max<int64_t>(LaunchOf(legion) - player.Now(), 0);
  voyage.RouteTicks += wait;
  Charge(player, cost);
  PbLegionArmy record({.UserId = player.Id(),
                       .UserName = player.Info.UserName,
                       .UserAvatar = player.Info.UserIcon,
                       .Heroes = voyage.Heroes});
  for (const auto& [soldierId, count] : voyage.Fit) {
    record.Soldiers.push_back(soldierId);
    record.SoldierCounts.push_back(count);
  }
  SetOut(player, std::move(voyage));
  // Only the way there includes the wait.
  Voyage& sailing = VoyagesOf(player).back();
  sailing.RouteTicks -= wait;
  record.ArmyId = sailing.MarchId;
  record.Arrived = true;
  return record;
}

PbLegion& LegionOf(Realm& realm, int64_t legionId) {
  auto& rallies = realm.State<Rallies>().ById;
  const auto legion = rallies.find(legionId);
  Require(legion != rallies.end() && legion->second.State == LegionState::Assembling, "There is no such rally.",
          ErrorCode::ErrInvalidOperation);
  return legion->second;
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
  legion.Armies.push_back(Send(player, legion, request.Army.OrDefault(), command));
  legion.ArmiesCount = 1;
  legion.SoldiersCount = SoldierCount(legion.Armies[0]);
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
  Require(legion.ArmiesCount < legion.ArmiesLimit + 1, "The rally is full.", ErrorCode::ErrInvalidOperation);
  const bool onMonster = legion.TargetPlayer == 0;
  const PbLegionArmy& joined =
      legion.Armies.emplace_back(Send(player, legion, request.Army.OrDefault(),
                                      onMonster ? EMarchCommand::Assemble2Farm : EMarchCommand::Assemble2Gank));
  ++legion.ArmiesCount;
  legion.SoldiersCount += SoldierCount(joined);
  TellAlliance(realm, player.Info.LeagueId, NsLegionUpdated({.Legion = legion}));
}

// The fleets turn back.
void Break(Realm& realm, int64_t legionId, const std::function<bool(const PbLegionArmy&)>& leaves) {
  PbLegion& legion = LegionOf(realm, legionId);
  const int64_t leagueId = LeagueOf(realm, legion);
  std::erase_if(legion.Armies, [&](const PbLegionArmy& army) {
    if (!leaves(army)) return false;
    TurnBack(realm, army);
    return true;
  });
  legion.ArmiesCount = CountOf(legion.Armies);
  legion.SoldiersCount = 0;
  for (const PbLegionArmy& army : legion.Armies) legion.SoldiersCount += SoldierCount(army);
  if (legion.Armies.empty() || legion.Armies[0].UserId != legion.Commander) {
    for (const PbLegionArmy& army : legion.Armies) TurnBack(realm, army);
    realm.State<Rallies>().ById.erase(legionId);
    return TellAlliance(realm, leagueId, NsLegionDisbanded({.LegionId = legionId}));
  }
  TellAlliance(realm, leagueId, NsLegionUpdated({.Legion = legion}));
}

void RequireCommander(Player& player, int64_t legionId) {
  Require(LegionOf(player.GetRealm(), legionId).Commander == player.Id(), "Only the commander may do that.",
          ErrorCode::ErrInvalidOperation);
}

void Disband(Player& player, const NcDisbandLegion& request) {
  RequireCommander(player, request.LegionId);
  Break(player.GetRealm(), request.LegionId, [](const PbLegionArmy&) { return true; });
}

void RecallAll(Player& player, const NcRecallLegion& request) {
  RequireCommander(player, request.LegionId);
  Break(player.GetRealm(), request.LegionId, [](const PbLegionArmy&) { return true; });
}

void Leave(Player& player, const NcRecallFromLegion& request) {
  Break(player.GetRealm(), request.LegionId, [&](const PbLegionArmy& army) { return army.UserId == player.Id(); });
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

int64_t NextLaunch(Realm& realm) {
  int64_t next = Realm::kNever;
  for (const auto& [id, legion] : realm.State<Rallies>().ById) {
    if (next == Realm::kNever || LaunchOf(legion) < next) next = LaunchOf(legion);
  }
  return next;
}

// The fleets are on their own from now on.
void Launch(Realm& realm) {
  auto& rallies = realm.State<Rallies>().ById;
  for (auto legion = rallies.begin(); legion != rallies.end();) {
    if (LaunchOf(legion->second) > realm.Now()) {
      ++legion;
      continue;
    }
    TellAlliance(realm, LeagueOf(realm, legion->second), NsLegionDisbanded({.LegionId = legion->first}));
    legion = rallies.erase(legion);
  }
}

}  // namespace

void RegisterRallies(Realm& realm) {
  realm.On(Assemble);
  realm.On(Join);
  realm.On(Disband);
  realm.On(RecallAll);
  realm.On(Leave);
  realm.On(Kick);
  realm.On(Legions);
  realm.Schedule(NextLaunch, Launch);
}

}  // namespace velmora::sandbox
