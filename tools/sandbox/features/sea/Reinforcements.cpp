// The fleets that allies station in a city, and the room that holds them.
#include "messages/College.h"
#include "messages/Reinforce.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
namespace {

// EReinforceArmyStatus: defending the ally's city, or on the way there.
constexpr int kArrived = 3;
constexpr int kUnderWay = 2;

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

// The player's own fleet that stays with an ally, as it stands; none while there is none.
NsReinforeArmyInfo OwnReinforcement(Player& player, const NcReinforeArmyInfo&) {
  for (const Voyage& voyage : VoyagesOf(player)) {
    if (voyage.Command != EMarchCommand::Reinforce) continue;
    PbArmy army({.OwnerId = player.Info.UserId, .StaffId = voyage.Staff});
    for (const auto& [id, count] : voyage.Fit) army.Soldiers.push_back(PbSoldier({.TableId = id, .Health = count}));
    for (const auto& [id, count] : voyage.Wounded) army.Soldiers.push_back(PbSoldier({.TableId = id, .Injury = count}));
    const int state = voyage.Now == Voyage::Stage::Working ? kArrived : kUnderWay;
    return NsReinforeArmyInfo({.Army = PbReinforeArmy({.Army = army, .ArmyState = state})});
  }
  return NsReinforeArmyInfo();
}

}  // namespace

bool Reinforces(Player& player, Cell city) {
  for (const Voyage& voyage : VoyagesOf(player)) {
    if (voyage.Command == EMarchCommand::Reinforce && voyage.Target() == city) return true;
  }
  return false;
}

void RegisterReinforcements(Realm& realm) {
  realm.On(RoomOf);
  realm.On(OwnReinforcement);
}

}  // namespace velmora::sandbox
