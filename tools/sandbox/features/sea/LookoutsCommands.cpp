// COMMENT
#include "base/Parse.h"
#include "messages/Investigation.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
// Stages an attack on the player who gives the command. Raid fetches the raider, who is created
// and settled near that player the first time he is needed, then musters one of his teams and
// sends it out as a real voyage. From there the raid runs like the fleet of any other player.
inline namespace VELMORA_UNITY_ID {

constexpr int64_t kRaiderIds = 980000;
constexpr const char* kRaiderName = "Black Maren";
constexpr int kRaiderCrew = 400;
constexpr int kFarthestHome = 8;

// A free sea cell near the player, from which a ship can reach the harbour.
Cell RaiderHomeNear(Player& player) {
  Realm& realm = player.GetRealm();
  const Cell home = HomeOf(player);
  // Tries three diagonals at each distance, nearest first. From a home at 100,100 the first cells
  // are 104,104, then 96,104, then 104,96, and after them the same at distance 5.
  for (int distance = 4; distance <= kFarthestHome; ++distance) {
    for (const Cell step : {Cell{distance, distance}, Cell{-distance, distance}, Cell{distance, -distance}}) {
      const Cell cell = home + step;
      if (IsOpenWater(cell) && SpotAt(realm, cell).What == Spot::Kind::Empty && !CityAt(realm, cell) &&
          RouteLength(cell, home))
        return cell;
    }
  }
  throw Refusal("There is no room for a raider near the player.");
}

Player& Raider(Player& victim) {
  Realm& realm = victim.GetRealm();
  // The raider is found by his name, so one raider serves the whole realm and keeps the home he
  // got near his first victim.
  for (Player* each : realm.Players()) {
    if (each->Info.UserName == kRaiderName) return *each;
  }
  Player& raider = realm.CreatePlayer(kRaiderIds + static_cast<int64_t>(realm.Players().size()), kRaiderName, true);
  raider.Info.UserName = kRaiderName;
  raider.Info.Pos = PosOf(RaiderHomeNear(victim));
  return raider;
}

// raid [siege|scout]: the raider sends a fleet from a free team at the player's harbour.
void Raid(Player& player, const Realm::Words& words) {
  Player& raider = Raider(player);
  const bool isScout = !words.empty() && words[0] == "scout";
  const auto& teams = raider.State<Fleets>().Teams;
  const auto team =
      std::ranges::find_if(teams, [](const PbStaffTeam& each) { return !each.Locked && !each.Heroes.empty(); });
  Require(team != teams.end(), "The raider has no free team.");
  // The team's place in the list is its staff id, which Muster uses to look it up again.
  PbArmy army({.StaffId = static_cast<int>(team - teams.begin())});
  if (!isScout) {
    for (const PbUserSoldier& soldier : raider.Info.Soldiers) {
      // At most two kinds of soldiers sail, each with what the garrison has up to the crew limit:
      // 150 in the garrison send 150, and 1000 send 400.
      if (soldier.Garrison > 0 && army.Soldiers.size() < 2)
        army.Soldiers.push_back(
            PbSoldier({.TableId = soldier.TableId, .Health = std::min(soldier.Garrison, kRaiderCrew)}));
    }
  }
  const EMarchCommand command = isScout ? EMarchCommand::Scout : EMarchCommand::Siege;
  // Goes straight to Muster without CostOf, so the raid costs nothing and a shield does not refuse
  // it.
  Voyage voyage = Muster(raider, army, command, HomeOf(player));
  voyage.Attack = !isScout;
  SetOut(raider, std::move(voyage));
}

}  // namespace VELMORA_UNITY_ID

void RegisterLookoutsCommands(Realm& realm) { realm.Command("raid", Raid); }

}  // namespace velmora::sandbox
