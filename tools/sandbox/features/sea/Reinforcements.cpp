// The fleets that allies station in a city, and the room that holds them.
#include "messages/College.h"
#include "messages/Reinforce.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
namespace {

// The fit soldiers of every fleet that has arrived to reinforce the city.
int Received(Realm& realm, Player& host) {
  int soldiers = 0;
  for (Player* ally : realm.Players()) {
    for (const Voyage& voyage : VoyagesOf(*ally)) {
      if (voyage.Command != EMarchCommand::Reinforce || voyage.Now != Voyage::Stage::Working) continue;
      if (voyage.Target() != HomeOf(host)) continue;
      for (const auto& [id, count] : voyage.Fit) soldiers += count;
    }
  }
  return soldiers;
}

NsReceiveArmyInfo RoomOf(Player& player, const NcReceiveArmyInfo& request) {
  const Ptr<Player> host = player.GetRealm().FindPlayer(request.Uid);
  // Rivals, and anybody else the sandbox does not play, have no room.
  if (!host) return NsReceiveArmyInfo({.Uid = request.Uid});
  return NsReceiveArmyInfo({.Uid = request.Uid,
                            .ReceiveNum = Received(player.GetRealm(), *host),
                            .RoomCap = TechValue(*host, TechnologyAttributeType::EtReinfoceRoomCapacity)});
}

}  // namespace

void RegisterReinforcements(Realm& realm) { realm.On(RoomOf); }

}  // namespace velmora::sandbox
