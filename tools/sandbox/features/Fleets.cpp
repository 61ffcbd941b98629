// The first heroes and ships, and the staff teams that they form.
#include "sandbox/features/Fleets.h"

#include "messages/Defense.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
namespace {

constexpr int kTeamSlots = 4;
constexpr int kVeteranHeroLevel = 10;

int TeamCount(const Player& player) {
  return std::clamp(TechValue(player, TechnologyAttributeType::EtFleetQueueNum), 1, kTeamSlots);
}

int TeamCapacity(const Player& player) {
  return std::max(TechValue(player, TechnologyAttributeType::EtStaffHeroNum), 1);
}

int DefenderCapacity(const Player& player) {
  return std::max(TechValue(player, TechnologyAttributeType::EtDefenseHeroNum), 1);
}

void CreateFleets(Player& player, const Created&) {
  for (const DRMainhero& hero : Rows<DRMainhero>()) {
    if (player.IsVeteran || player.Info.Heros.empty()) AddHero(player, hero.Id);
  }

  Fleets& fleets = player.State<Fleets>();
  for (const DRSubship& ship : Rows<DRSubship>()) {
    if (player.IsVeteran || fleets.Ships.empty()) fleets.Ships.push_back(ship.Id);
  }

  fleets.Teams.resize(kTeamSlots);
  const int teamCount = TeamCount(player);
  for (int team = 0; team < std::min(teamCount, CountOf(fleets.Ships)); ++team)
    fleets.Teams[team].ShipId = fleets.Ships[team];

  // Heroes are dealt round, so that every team has a leader before any has two.
  for (int i = 0; i < CountOf(player.Info.Heros); ++i) {
    PbHero& hero = player.Info.Heros[i];
    if (player.IsVeteran) hero.Level = kVeteranHeroLevel;
    if (i < teamCount * TeamCapacity(player)) fleets.Teams[i % teamCount].Heroes.push_back(hero.TableId);
    if (i < DefenderCapacity(player)) fleets.Defenders.push_back(hero.TableId);
  }
}

}  // namespace

void RegisterFleets(Realm& realm) {
  realm.Listen(CreateFleets);
  realm.On([](Player& player, const NcSyncStaff&) {
    return NsSyncStaff(
        {.TeamCount = TeamCount(player), .TeamCapacity = TeamCapacity(player), .Teams = player.State<Fleets>().Teams});
  });
  realm.On(
      [](Player& player, const NcInitSubships&) { return NsInitSubships({.Subships = player.State<Fleets>().Ships}); });
  realm.On([](Player& player, const NcSyncDefenseHeros&) {
    return NsSyncDefenseHeros({.Heroes = player.State<Fleets>().Defenders, .HeroCapacity = DefenderCapacity(player)});
  });
}

}  // namespace velmora::sandbox
