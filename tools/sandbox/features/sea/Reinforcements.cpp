// The fleets that allies station in a city, and the room that holds them.
#include "messages/College.h"
#include "messages/Reinforce.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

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

// The allied fleets that are bound for the host's city or stand in it, as its owner sees them.
std::vector<PbReinforeArmy> Guests(Player& host) {
  std::vector<PbReinforeArmy> guests;
  for (Player* ally : host.GetRealm().Players()) {
    for (const Voyage& voyage : VoyagesOf(*ally)) {
      if (voyage.Command != EMarchCommand::Reinforce || voyage.Target() != HomeOf(host)) continue;
      PbArmy army({.OwnerId = ally->Info.UserId, .StaffId = voyage.Staff, .MarchId = voyage.MarchId});
      for (const auto& [id, count] : voyage.Fit) army.Soldiers.push_back(PbSoldier({.TableId = id, .Health = count}));
      const int state = voyage.Now == Voyage::Stage::Working ? kArrived : kUnderWay;
      guests.push_back(PbReinforeArmy({.Army = army, .ArmyState = state}));
    }
  }
  return guests;
}

// What the host was told last, so that it hears of a change once: each fleet's march, state and soldiers in a row.
struct GuestNews {
  std::vector<int64_t> Told;
  VELMORA_SAVED(Told)
};

std::vector<int64_t> Summary(const std::vector<PbReinforeArmy>& guests) {
  std::vector<int64_t> summary;
  for (const PbReinforeArmy& guest : guests) {
    summary.insert(summary.end(), {guest.Army->MarchId, guest.ArmyState, CountOf(guest.Army->Soldiers)});
    for (const PbSoldier& soldier : guest.Army->Soldiers)
      summary.insert(summary.end(), {soldier.TableId, soldier.Health});
  }
  return summary;
}

void PushGuests(Player& host) {
  std::vector<PbReinforeArmy> guests = Guests(host);
  std::vector<int64_t> summary = Summary(guests);
  std::vector<int64_t>& told = host.State<GuestNews>().Told;
  if (summary == told) return;
  told = std::move(summary);
  host.Push(NsReinforeReceiveArmyChange({.ReinforeArmyList = std::move(guests)}));
}

// Every allied fleet in the player's city turns for home.
void LayOff(Player& host, const NcReinforceLayOff&) {
  for (Player* ally : host.GetRealm().Players()) {
    for (Voyage& voyage : VoyagesOf(*ally)) {
      if (voyage.Command == EMarchCommand::Reinforce && voyage.Target() == HomeOf(host)) SendHome(*ally, voyage);
    }
  }
  PushGuests(host);
}

}  // namespace VELMORA_UNITY_ID

void ReinforcementsChanged(Realm& realm) {
  for (Player* player : realm.OnlinePlayers()) PushGuests(*player);
}

bool IsReinforced(Player& host) { return !Guests(host).empty(); }

bool HasRoomFor(Player& host, int soldiers) {
  int bound = soldiers;
  for (Player* ally : host.GetRealm().Players()) {
    for (const Voyage& voyage : VoyagesOf(*ally)) {
      if (voyage.Command != EMarchCommand::Reinforce || voyage.Target() != HomeOf(host)) continue;
      for (const auto& [id, count] : voyage.Fit) bound += count;
    }
  }
  return bound <= TechValue(host, TechnologyAttributeType::EtReinfoceRoomCapacity);
}

bool Reinforces(Player& player, Cell city) {
  for (const Voyage& voyage : VoyagesOf(player)) {
    if (voyage.Command == EMarchCommand::Reinforce && voyage.Target() == city) return true;
  }
  return false;
}

void RegisterReinforcements(Realm& realm) {
  realm.On(RoomOf);
  realm.On(OwnReinforcement);
  realm.On(LayOff);
  realm.Listen([](Player& player, const LoggingIn&) {
    player.Info.ReinforeArmys = Guests(player);
    player.State<GuestNews>().Told = Summary(player.Info.ReinforeArmys);
  });
}

}  // namespace velmora::sandbox
