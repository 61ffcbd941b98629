// What the lookouts can tell of a fleet heading for the player, and a raider who sends one at the player on a journey's
// command.
#include "base/Parse.h"
#include "messages/Investigation.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
namespace {

constexpr int64_t kRaiderIds = 980000;
constexpr const char* kRaiderName = "Black Maren";
constexpr int kRaiderCrew = 400;
constexpr int kFarthestHome = 8;

// Only a fleet that sails for the asker's own city is described to them.
NsInvestigationItemDetailReport DescribeFleet(Player& player, const NcSingleInvestigationReportMessage& request) {
  Realm& realm = player.GetRealm();
  for (Player* owner : realm.Players()) {
    for (const Voyage& voyage : VoyagesOf(*owner)) {
      if (voyage.MarchId != request.ArmyId) continue;
      const auto target = CityAt(realm, voyage.Target());
      Require(voyage.Command != EMarchCommand::Back && target && target.Get() == &player,
              "That fleet is not heading for you.", ErrorCode::ErrInvalidOperation);
      const PbGridUserInfo lord = Describe(*owner);
      PbInvestigationItemDetailReport detail({.ArmyId = voyage.MarchId,
                                              .LegionId = request.LegionId,
                                              .LeagueShortName = lord.LeagueName,
                                              .UserIcon = lord.PlayerIcon,
                                              .AdmiralLevel = lord.PlayerLevel,
                                              .ArmyLevel = lord.FleetLevel,
                                              .StartPos = PosOf(CellOf(voyage.From)),
                                              .HeroQueue = voyage.Heroes});
      for (const auto& [soldierId, count] : voyage.Fit)
        detail.SoliderQueue.push_back(PbSoldier({.TableId = soldierId, .Health = count}));
      return NsInvestigationItemDetailReport({.InvReport = detail});
    }
  }
  throw Refusal("There is no such fleet.", ErrorCode::ErrInvalidOperation);
}

// A free sea cell near the player, from which a ship can reach the harbour.
Cell RaiderHomeNear(Player& player) {
  Realm& realm = player.GetRealm();
  const Cell home = HomeOf(player);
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
  PbArmy army({.StaffId = static_cast<int>(team - teams.begin())});
  if (!isScout) {
    for (const PbUserSoldier& soldier : raider.Info.Soldiers) {
      if (soldier.Garrison > 0 && army.Soldiers.size() < 2)
        army.Soldiers.push_back(
            PbSoldier({.TableId = soldier.TableId, .Health = std::min(soldier.Garrison, kRaiderCrew)}));
    }
  }
  const EMarchCommand command = isScout ? EMarchCommand::Scout : EMarchCommand::Siege;
  Voyage voyage = Muster(raider, army, command, HomeOf(player));
  voyage.Attack = !isScout;
  SetOut(raider, std::move(voyage));
}

}  // namespace

void RegisterLookouts(Realm& realm) {
  realm.On(DescribeFleet);
  realm.Command("raid", Raid);
}

}  // namespace velmora::sandbox
