// The first heroes and ships, the staff teams that they form, and the changes to them.
#include "sandbox/features/Fleets.h"

#include "base/Log.h"
#include "data/LootResult.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRPub.h"
#include "messages/Defense.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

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

// The account holds what the fitted ships grant. Each is counted afresh from the teams and set against what was
// granted before, so that a ship fitted, replaced or moved to another team changes only the figures that it moves,
// and an account saved before ships counted gains its own at its next login.
void SettleShipBonuses(Player& player) {
  Fleets& fleets = player.State<Fleets>();
  std::map<int32_t, int32_t> due;
  for (const PbStaffTeam& team : fleets.Teams) {
    if (team.ShipId <= 0) continue;
    const auto ship = FindRow<DRSubship>(team.ShipId);
    if (!ship) {
      Log::Warning("A team sails ship {0}, which has no row.", team.ShipId);
      continue;
    }
    for (const DRSubship::AttributeValue& bonus : ship->attributeValue) {
      if (bonus.UpgradeValue == 0) continue;
      if (bonus.EffectType < 0 || bonus.EffectType >= std::ssize(player.Info.UserAttr)) {
        Log::Warning("Ship {0} grants attribute {1}, which the account has not got.", ship->Id, bonus.EffectType);
        continue;
      }
      due[bonus.EffectType] += bonus.UpgradeValue;
    }
  }
  SettleAttrs(player, fleets.Granted, std::move(due));
}

void CreateFleets(Player& player, const Created&) {
  for (const DRMainhero& hero : Rows<DRMainhero>()) {
    if ((player.IsVeteran && IsHired(hero.Id)) || player.Info.Heros.empty()) AddHero(player, hero.Id);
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
  SettleShipBonuses(player);
}

bool Owns(const Player& player, int heroId) {
  return std::ranges::any_of(player.Info.Heros, [heroId](const PbHero& hero) { return hero.TableId == heroId; });
}

// A team at sea keeps its heroes. A hero of another team that is in port leaves it for this one.
NsUpdateStaff UpdateStaff(Player& player, const NcUpdateStaff& request) {
  Fleets& fleets = player.State<Fleets>();
  Require(request.TeamId >= 0 && request.TeamId < TeamCount(player), "No such team.");
  Require(static_cast<bool>(request.Team), "No heroes.");
  const std::vector<int32_t>& heroes = request.Team->Heroes;
  Require(CountOf(heroes) <= TeamCapacity(player), "Too many heroes.");
  PbStaffTeam& team = fleets.Teams[request.TeamId];
  Require(!team.Locked, "The team is at sea.", ErrorCode::ErrStaffTeamOnMarch);
  for (const int hero : heroes) {
    Require(Owns(player, hero), "The player has no such hero.");
    for (const PbStaffTeam& other : fleets.Teams) {
      Require(&other == &team || !other.Locked || !Contains(other.Heroes, hero), "The hero is at sea.",
              ErrorCode::ErrHeroOnMarch);
    }
  }
  for (PbStaffTeam& other : fleets.Teams) {
    std::erase_if(other.Heroes, [&](int hero) { return &other != &team && Contains(heroes, hero); });
  }
  team.Heroes = heroes;
  return NsUpdateStaff({.Teams = fleets.Teams});
}

NsEquipShip EquipShip(Player& player, const NcEquipShip& request) {
  Fleets& fleets = player.State<Fleets>();
  Require(request.Team >= 0 && request.Team < TeamCount(player), "No such team.");
  Require(Contains(fleets.Ships, request.ShipId), "The player has no such ship.");
  Require(!fleets.Teams[request.Team].Locked, "The team is at sea.", ErrorCode::ErrStaffTeamOnMarch);
  // A ship leaves the team that had her for this one, but not while that team is at sea in her.
  for (const PbStaffTeam& other : fleets.Teams) {
    Require(other.ShipId != request.ShipId || !other.Locked, "The ship is at sea with another team.",
            ErrorCode::ErrStaffTeamOnMarch);
  }
  for (PbStaffTeam& team : fleets.Teams) {
    if (team.ShipId == request.ShipId) team.ShipId = 0;
  }
  fleets.Teams[request.Team].ShipId = request.ShipId;
  SettleShipBonuses(player);
  return NsEquipShip({.Team = request.Team, .ShipId = request.ShipId});
}

NsDefenseHerosChanged UpdateDefenders(Player& player, const NcUpdateDefenseHeros& request) {
  Require(CountOf(request.Heroes) <= DefenderCapacity(player), "Too many heroes.");
  for (const int hero : request.Heroes) Require(Owns(player, hero), "The player has no such hero.");
  player.State<Fleets>().Defenders = request.Heroes;
  return NsDefenseHerosChanged({.Heroes = request.Heroes, .HeroCapacity = DefenderCapacity(player)});
}

constexpr int kBoughtWithMoney = 2;

// A ship that is for sale costs its price in its currency.
NsGetShip GetShip(Player& player, const NcGetShip& request) {
  Fleets& fleets = player.State<Fleets>();
  const DRSubship& ship = Row<DRSubship>(request.ShipId);
  Require(!Contains(fleets.Ships, ship.Id), "The player has that ship.");
  Require(ship.GetWay == kBoughtWithMoney && ship.Getpara.size() >= 2, "That ship is not for sale.");
  Charge(player, EMoneyType{ship.Getpara[0]}, ship.Getpara[1]);
  fleets.Ships.push_back(ship.Id);
  return NsGetShip({.ShipId = ship.Id});
}

}  // namespace VELMORA_UNITY_ID

bool IsHired(int heroId) {
  return std::ranges::any_of(Rows<DRPub>(), [heroId](const DRPub& pub) {
    const auto pack = FindRow<DRLootfix>(pub.Heropack);
    return pack && std::ranges::any_of(pack->lootfix, [heroId](const auto& entry) {
             return LootGoodsType{entry.Type} == LootGoodsType::Slghero && entry.Id == heroId;
           });
  });
}

void RegisterFleets(Realm& realm) {
  realm.Listen(CreateFleets);
  realm.Listen([](Player& player, const LoggingIn&) { SettleShipBonuses(player); });
  realm.On([](Player& player, const NcSyncStaff&) {
    return NsSyncStaff(
        {.TeamCount = TeamCount(player), .TeamCapacity = TeamCapacity(player), .Teams = player.State<Fleets>().Teams});
  });
  realm.On(
      [](Player& player, const NcInitSubships&) { return NsInitSubships({.Subships = player.State<Fleets>().Ships}); });
  realm.On([](Player& player, const NcSyncDefenseHeros&) {
    return NsSyncDefenseHeros({.Heroes = player.State<Fleets>().Defenders, .HeroCapacity = DefenderCapacity(player)});
  });
  realm.On(UpdateStaff);
  realm.On(EquipShip);
  realm.On(UpdateDefenders);
  realm.On(GetShip);
}

}  // namespace velmora::sandbox
