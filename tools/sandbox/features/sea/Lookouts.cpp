// What the lookouts can tell of a fleet heading for the player.
#include "base/Parse.h"
#include "messages/Investigation.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
// Answers a player's question about one fleet, named by its march id, by searching the voyages of
// every player in the realm. The first voyage with that id decides the matter: it is either
// refused, because it does not sail for the asker's city, or described from the voyage itself and
// from its owner's public details.
inline namespace VELMORA_UNITY_ID {

// Only a fleet that sails for the asker's own city is described to them.
NsInvestigationItemDetailReport DescribeFleet(Player& player, const NcSingleInvestigationReportMessage& request) {
  Realm& realm = player.GetRealm();
  for (Player* owner : realm.Players()) {
    for (const Voyage& voyage : VoyagesOf(*owner)) {
      if (voyage.MarchId != request.ArmyId) continue;
      const auto target = CityAt(realm, voyage.Target());
      // A fleet on its way back has its owner's home as its target, so without the test for Back a
      // player could ask about his own returning fleet.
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
  // Reached only when no player has a voyage with that id, for instance when the fleet has come
  // home since the client last heard of it.
  throw Refusal("There is no such fleet.", ErrorCode::ErrInvalidOperation);
}

}  // namespace VELMORA_UNITY_ID

void RegisterLookouts(Realm& realm) { realm.On(DescribeFleet); }

}  // namespace velmora::sandbox
