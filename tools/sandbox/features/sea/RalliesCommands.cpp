// The rallies that a journey has an ally call or join.
#include <functional>

#include "base/Parse.h"
#include "messages/Legion.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/sea/Rallies.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// Seconds that a rally called from a journey waits.
constexpr int kCalledRallyWait = 300;

// Half of each kind of soldier in the ally's city, with the first team in harbour.
PbArmy HalfTheHarbour(Player& ally) {
  PbArmy army;
  const auto& teams = ally.State<Fleets>().Teams;
  const auto team = std::ranges::find_if(teams, [](const PbStaffTeam& t) { return !t.Heroes.empty() && !t.Locked; });
  Require(team != teams.end(), "The ally has no team in harbour.");
  army.StaffId = static_cast<int>(team - teams.begin());
  for (const PbUserSoldier& kind : ally.Info.Soldiers) {
    if (kind.Garrison > 0) army.Soldiers.push_back(PbSoldier({.TableId = kind.TableId, .Health = kind.Garrison / 2}));
  }
  return army;
}

// The first of the allies in the player's alliance who passes the test.
Player& AllyWho(Player& player, const std::function<bool(int64_t)>& fits) {
  Realm& realm = player.GetRealm();
  for (const int64_t id : realm.State<Allies>().Ids) {
    const auto ally = realm.FindPlayer(id);
    if (ally && ally->Info.LeagueId == player.Info.LeagueId && fits(id)) return *ally;
  }
  throw Refusal("No ally is left to do that.");
}

// `league-rally-join`: the first ally of the online player's alliance who is not in its newest gathering rally sends
// half the soldiers of his city to it.
void AllyJoins(Player& player, const Realm::Words&) {
  Realm& realm = player.GetRealm();
  PbLegion* legion = nullptr;
  for (auto& [id, each] : realm.State<Rallies>().ById) {
    if (each.State == LegionState::Assembling && LeagueOf(realm, each) == player.Info.LeagueId) legion = &each;
  }
  Require(legion != nullptr, "The alliance has no gathering rally.");
  Player& ally = AllyWho(player, [&](int64_t id) {
    return std::ranges::none_of(legion->Armies, [&](const PbLegionArmy& army) { return army.UserId == id; });
  });
  Join(ally, NcJoinLegion({.LegionId = legion->Id, .Army = HalfTheHarbour(ally)}));
}

// `league-rally-call X Y`: the first ally of the online player's alliance who commands no rally calls one of five
// minutes against the monster on that cell.
void AllyCalls(Player& player, const Realm::Words& words) {
  Require(words.size() == 2, "Name the monster's cell: X Y.");
  Realm& realm = player.GetRealm();
  const Cell cell{Parse<int>(words[0]), Parse<int>(words[1])};
  const Spot spot = SpotAt(realm, cell);
  Require(spot.What == Spot::Kind::Monster, "There is no monster on that cell.");
  Player& ally = AllyWho(player, [&](int64_t id) {
    return std::ranges::none_of(realm.State<Rallies>().ById,
                                [id](const auto& entry) { return entry.second.Commander == id; });
  });
  Assemble(ally, NcAssembleLegion({.Destination = IdOf(cell),
                                   .TargetCreep = spot.TableId,
                                   .Latency = kCalledRallyWait,
                                   .Army = HalfTheHarbour(ally)}));
}

}  // namespace VELMORA_UNITY_ID

void RegisterRalliesCommands(Realm& realm) {
  realm.Command("league-rally-join", AllyJoins);
  realm.Command("league-rally-call", AllyCalls);
}

}  // namespace velmora::sandbox
