// The server drives each march slot through its life. Every push changes the slot and its fleet in the world model.
#include "core/world/events/WorldEvents.h"
#include "core/world/model/McArmy.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "game/world/CoreRecords.h"
#include "messages/Explore.h"
#include "messages/March.h"
#include "messages/Reinforce.h"
#include "models/ModelManager.h"
#include "models/heroes/Staff.h"
#include "models/world/UserTransport.h"
#include "platform/Analytics.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"

namespace velmora {
namespace {

using Slot = UserArmyQueue::Army;
using Command = ClientCoreEMarchCommand;

// Finds the fleet by the march id that the slot holds at this moment, so the result changes once
// the slot takes a new march. Callers must expect null. NsMarchStart passes false because a slot
// without a fleet is normal there.
Ptr<McArmy> FleetOf(const Slot& slot, bool logError) {
  const auto fleet = WorldModel().GetArmy(slot.MarchId, logError);
  return fleet ? fleet->GetComponent<McArmy>().Get() : nullptr;
}

// Null means either that the push lacks the record or that no slot has its index. Callers may read
// the part once they have a slot.
template <class Part>
Ptr<Slot> SlotOf(const Msg::Packet& message, const Msg::Nested<Part>& part) {
  return HasRecord(message, part) ? ArmyQueue().GetArmy(part->QueueIndex) : nullptr;
}

// Lays a fleet at its cell. Empty when the push names no slot.
template <class Part, class Record>
Ptr<Slot> Station(const Msg::Packet& message, const Msg::Nested<Part>& part, void (Slot::*fill)(const Record&)) {
  const auto slot = SlotOf(message, part);
  if (!slot) return nullptr;
  // Record is deduced from the slot's setter, so passing another setter picks another record type.
  // Slot and fleet are filled from the same converted record and cannot disagree.
  const Record record = ToCore(*part);
  ((*slot).*fill)(record);
  // A missing fleet does not stop the push: the slot is already filled and is still returned, so
  // its change gets announced.
  if (const auto fleet = FleetOf(*slot, true)) fleet->Set(record);
  return slot;
}

// Takes null so that the handlers can pass on Station's result unchecked. Call it after slot and
// fleet are filled, since listeners may read both.
void AnnounceWork(Ptr<Slot> slot) {
  if (!slot) return;
  Model::World::EAArmyWorkStart::Fire(slot->MarchId);
  UserArmyQueue::EAQueueStateChange::Fire(slot->QueueIndex);
}

// A legion's members are handed back at home, so their arrival too ends the voyage.
bool EndsAtHome(Command command) {
  return command == Command::Back || command == Command::Legiongank || command == Command::Legionfarm;
}

// Pushes for marches without a transport carry no team and change nothing here.
void UpdateTransport(const Msg::Nested<Msg::PbTransportTeam>& team, bool isBack) {
  if (team) ModelManager::Get<UserTransport>().UpdateTeamList(*team, isBack);
}

}  // namespace

void WorldActionManager::On(const Msg::NsMarchStart& message) {
  Analytics::SendEvent("custom_action_sail");
  const auto slot = SlotOf(message, message.MarchObj);
  if (!slot) return;
  const ClientCorePbMarchObj march = ToCore(*message.MarchObj);
  // Say the slot holds march 7 and the push brings march 9: fleet 7 leaves the sea, the lookup
  // below finds nothing, and 9 gets a new body. If the push brings 7 again, the fleet is kept and
  // only gets the new march.
  if (slot->MarchId > 0 && slot->MarchId != march.MarchId) WorldModel().RemoveArmy(slot->MarchId, false);
  // Only the slot's own fleet sails on; any other gets a new body with this march's ship.
  const auto existing = FleetOf(*slot, false);

  // The lookup above has to come before this line. Afterwards the slot has the new march id, and a
  // fleet that is on the sea under that id without being the slot's own would be taken for it.
  slot->SetMarch(march);
  if (existing) {
    existing->Set(march);
  } else {
    WorldModel().NewArmy(slot->MarchId, march.DisplayShip).Set(march);
    // Fired for a new body only, and after Set, so listeners find a fleet that already has its
    // march.
    Model::World::EAAddArmy::Fire(slot->MarchId);
  }
  Model::World::EAMarchStart::Fire(slot->MarchId);
  UserArmyQueue::EAQueueStateChange::Fire(slot->QueueIndex);
  UpdateTransport(message.TransportTeam, false);
  UserArmyQueue::EAMarchStartEvent::Fire(march.Cmd);
  WorldEvents::EASpeedUpRefreDownTime::Fire();
}

void WorldActionManager::On(const Msg::NsMarchArrive& message) {
  const auto slot = ArmyQueue().GetArmy(message.QueueIndex);
  if (!slot) return;
  // The command stored in the slot decides, not the push: a homecoming fleet leaves the sea and
  // frees its slot, while any other starts its work where it is.
  if (EndsAtHome(slot->Cmd)) {
    WorldModel().RemoveArmy(slot->MarchId, false);
    slot->SetIdle();
    SceneManager::World().ClearAllGuideResource();
  } else {
    slot->SetWork();
    WorldEvents::EAMarchArrive::Fire(message.QueueIndex);
  }
  UserArmyQueue::EAQueueStateChange::Fire(slot->QueueIndex);
  UpdateTransport(message.TransportTeam, slot->Cmd == Command::Back);
}

void WorldActionManager::On(const Msg::NsMarchSpeedUp& message) {
  const auto slot = ArmyQueue().GetArmyById(message.MarchId);
  if (!slot) return;
  // The slot takes the new end time even if its fleet is missing. In that case the events below do
  // not fire.
  slot->SpeedUp(message.EndTime);
  const auto fleet = FleetOf(*slot, true);
  if (!fleet) return;
  fleet->SpeedUp(message.EndTime, message.PassRate);
  Model::World::EAArmySpeedUp::Fire(message.MarchId);
  UserArmyQueue::EAQueueSpeedUp::Fire(slot->QueueIndex);
  WorldEvents::EASpeedUpRefreDownTime::Fire();
}

void WorldActionManager::On(const Msg::NsDefend& message) {
  AnnounceWork(Station(message, message.Defend, &Slot::SetDefend));
}

void WorldActionManager::On(const Msg::NsCollect& message) {
  AnnounceWork(Station(message, message.Collect, &Slot::SetCollect));
}

void WorldActionManager::On(const Msg::NsOccupy& message) {
  AnnounceWork(Station(message, message.Occupy, &Slot::SetOccupy));
}

void WorldActionManager::On(const Msg::NsGrab& message) {
  AnnounceWork(Station(message, message.Grab, &Slot::SetGrab));
}

void WorldActionManager::On(const Msg::NsEnter& message) {
  const auto slot = Station(message, message.Enter, &Slot::SetEnter);
  if (!slot) return;
  AnnounceWork(slot);
  // Comes on top of the two work events and names the city, which the slot's events do not.
  UserArmyQueue::EAEnterArmyArrived::Fire(message.CityId);
}

// Does not go through AnnounceWork: a reinforcing fleet raises its own arrival event instead of
// EAArmyWorkStart.
void WorldActionManager::On(const Msg::NsReinfore& message) {
  const auto slot = Station(message, message.Reinforce, &Slot::SetReinfore);
  if (!slot) return;
  UserArmyQueue::EAQueueStateChange::Fire(slot->QueueIndex);
  WorldEvents::EAReinforeArmyArrived::Fire(slot->MarchId);
}

// Uses SlotOf rather than Station, because the fleet is about to leave the sea and needs no new
// record. The slot itself stays in use.
void WorldActionManager::On(const Msg::NsMarchArriveInLegion& message) {
  const auto slot = SlotOf(message, message.InLegion);
  if (!slot) return;
  slot->SetInLegion(ToCore(*message.InLegion));
  if (const auto team = ModelManager::Get<Staff>().GetTeam(message.LockStaff)) team->Lock();
  // From now on the legion is drawn in its place.
  WorldModel().RemoveArmy(message.ArmyId, false);
  UserArmyQueue::EAQueueStateChange::Fire(slot->QueueIndex);
}

// Exploring changes neither the slot nor the fleet here; the listeners get the times from the
// event. The analytics event is sent even when the slot is not found.
void WorldActionManager::On(const Msg::Explore::NsExplore& message) {
  Analytics::SendEvent("custom_action_explore");
  const auto slot = ArmyQueue().GetArmy(message.ArmyQueueIndex);
  if (slot) Model::World::EAExplore::Fire(slot->MarchId, slot->QueueIndex, message.StartTime, message.EndTime);
}

void WorldActionManager::On(const Msg::Explore::NsExploreComplete& message) {
  const auto slot = ArmyQueue().GetArmy(message.ArmyQueueIndex);
  if (slot) Model::World::EAExploreComplete::Fire(slot->MarchId, slot->QueueIndex);
}

}  // namespace velmora
