/*
 * Tracks the player's fleets in a fixed set of slots, found by queue index, march id, staff id or
 * cell. InitData runs each list of records through Restore, which fills the slot and, for a fleet
 * at sea, creates its counterpart in Model::World and announces it; EAInit follows after all
 * lists. Slot fillers share SetFleet for identity and crew, and SetStation for fleets at a fixed
 * cell. Filling does not reset a slot first, so fields that a filler skips carry over from its
 * previous state.
 */
#include "core/world/model/UserArmyQueue.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/World.h"

namespace velmora {
namespace {

using Army = UserArmyQueue::Army;
using ArmyState = UserArmyQueue::ArmyState;
using Command = ClientCoreEMarchCommand;

// An NPC city covers this many cells on each side of its own.
constexpr int kNpcCityReach = 2;

// The server sends the share of the route that is covered, not the time of departure.
int64_t DepartureTime(int64_t endTime, float passRate) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  const int64_t remaining = endTime - now;
  // From 1 upward the division below would be by zero or a negative number, so the start is put as
  // far before now as the end lies after it.
  if (passRate >= 1) return now - remaining;
  // Remaining time over the uncovered share is the whole trip, and taking the remaining time off
  // leaves what has elapsed. With 6000 ticks left and a pass rate of 0.25 the trip is 8000, so
  // departure was 2000 ticks ago.
  return now - ToLong(static_cast<float>(remaining) / (1 - passRate) - static_cast<float>(remaining));
}

bool IsAttacking(const Army& army) {
  const bool legionAttack = army.Cmd == Command::Assemble2Gank || army.Cmd == Command::Legiongank;
  // In a legion the command alone decides; the Attack flag counts only for a fleet on its own
  // march.
  if (army.State == ArmyState::InLegion) return legionAttack;
  return army.State == ArmyState::March &&
         (army.Attack || legionAttack || army.Cmd == Command::Siege || army.Cmd == Command::Scout);
}

// Restore selects between these overloads by record type; a legion record matches the other one
// more closely.
bool IsAtSea(const OwnFleetRecord&) { return true; }
// A legion that is still gathering has no fleet on the sea; from its start's very tick it sails, as its slot says.
bool IsAtSea(const ClientCorePbInLegion& record) { return record.StartTime <= ClientCoreTimeHelper::ClientTicks(); }

}  // namespace

// Cmd, OriginalCmd and Attack keep their old values, so a query on them has to check State as
// well. MarchId 0 and StaffId -1 mark the free slot, and a lookup by either value finds it.
void Army::SetIdle() {
  State = ArmyState::Idle;
  MarchId = 0;
  StaffId = -1;
  GridId = -1;
  SrcPos = DstPos = {0, 0};
  StartTime = EndTime = 0;
  Heroes.clear();
  Soldiers.clear();
}

void Army::SetMarch(const ClientCorePbMarchObj& record) {
  SetFleet(record);
  State = ArmyState::March;
  // A fleet under way stands on no cell; -1 keeps GetWorkArmy from matching it.
  GridId = -1;
  SrcPos = {ToInt(record.SrcPos.x), ToInt(record.SrcPos.y)};
  DstPos = {ToInt(record.DesPos.x), ToInt(record.DesPos.y)};
  StartTime = DepartureTime(record.EndTime, record.PassRate);
  EndTime = record.EndTime;
  Cmd = record.Cmd;
  OriginalCmd = record.OriginalCmd;
  Attack = record.Attack;
  Log::Debug("March end at [{0:yyyy-MM-dd HH:mm:ss}]", DateTime(EndTime));
}

void Army::SetCollect(const ClientCorePbCollect& record) { SetStation(ArmyState::Collect, Command::Collect, record); }
void Army::SetOccupy(const ClientCorePbOccupy& record) { SetStation(ArmyState::Occupy, Command::Occupy, record); }
void Army::SetGrab(const ClientCorePbGrab& record) { SetStation(ArmyState::Grab, Command::Grab, record); }
void Army::SetDefend(const ClientCorePbDefend& record) { SetStation(ArmyState::Defend, Command::Defend, record); }
void Army::SetEnter(const ClientCorePbEnter& record) { SetStation(ArmyState::Enter, Command::Enter, record); }
void Army::SetReinfore(const ClientCorePbReinfore& record) {
  SetStation(ArmyState::Reinforce, Command::Reinforce, record);
}

void Army::SetInLegion(const ClientCorePbInLegion& record) {
  SetFleet(record);
  State = ArmyState::InLegion;
  Cmd = OriginalCmd = record.Command();
  GridId = record.Origin;
  SrcPos = WorldGrid::CellIdToPos(record.Origin);
  DstPos = WorldGrid::CellIdToPos(record.Destination);
  // While the legion gathers, the slot counts from launch to start, then from start to end. With
  // launch 100, start 400 and end 900, tick 300 gives 100 to 400 and tick 400 gives 400 to 900.
  // The choice is made once, when the slot is filled.
  const bool gathering = ClientCoreTimeHelper::ClientTicks() < record.StartTime;
  StartTime = gathering ? record.LaunchTime : record.StartTime;
  EndTime = gathering ? record.StartTime : record.EndTime;
}

void Army::SetWork() {
  State = ArmyState::Work;
  StartTime = EndTime = 0;
  // DstPos must already hold the work site. SetMarch and SetInLegion write it; SetStation does
  // not.
  GridId = WorldGrid::PosToCellId(DstPos);
}

float Army::TimeLeft() const { return TicksToSeconds(EndTime - ClientCoreTimeHelper::ClientTicks()); }

float Army::TotalTime() const { return TicksToSeconds(EndTime - StartTime); }

void Army::SetFleet(const OwnFleetRecord& record) {
  QueueIndex = record.QueueIndex;
  MarchId = record.MarchId;
  StaffId = record.StaffId;

  // A record without soldiers says nothing about the crew.
  if (record.Soldiers.empty()) return;
  Heroes = record.Heroes;
  Soldiers.clear();
  for (int i = 0; i < CountOf(record.Soldiers); ++i) {
    // Soldiers and counts are paired by position. A soldier without a count is logged and left
    // out, and the rest are still read.
    if (const auto count = ElementAt(record.SoldierCounts, i)) {
      Soldiers[record.Soldiers[i]] = *count;
    } else {
      Log::Error("March {0} has no count for soldier {1}.", MarchId, record.Soldiers[i]);
    }
  }
}

void Army::SetStation(ArmyState state, Command command, const StationRecord& record) {
  SetFleet(record);
  State = state;
  Cmd = OriginalCmd = command;
  GridId = record.GridId;
  StartTime = record.StartTime;
  EndTime = record.EndTime;
}

template <class Record>
void UserArmyQueue::Restore(const std::vector<Record>& records, void (Army::*fillSlot)(const Record&)) {
  for (const Record& record : records) {
    const auto slot = GetArmy(record.QueueIndex);
    // A record with an invalid queue index is dropped whole: it gets no fleet on the sea either.
    if (!slot) continue;
    ((*slot).*fillSlot)(record);
    if (!IsAtSea(record)) continue;
    CLientCoreModelManager::Get<Model::World>()->NewArmy(record.MarchId, record.DisplayShip).Set(record);
    // The event comes after Set, so that listeners find the component filled.
    Model::World::EAAddArmy::Fire(record.MarchId);
  }
}

void UserArmyQueue::InitData(Ptr<const ClientCorePbArmyQueues> pb) {
  // Null data restores nothing, yet EAInit still fires. Slots that no record names are left as
  // they were.
  if (pb) {
    Restore(pb->Marchs, &Army::SetMarch);
    Restore(pb->Collecters, &Army::SetCollect);
    Restore(pb->Defenders, &Army::SetDefend);
    Restore(pb->Occupants, &Army::SetOccupy);
    Restore(pb->Grabs, &Army::SetGrab);
    Restore(pb->Enters, &Army::SetEnter);
    Restore(pb->Reinfores, &Army::SetReinfore);
    Restore(pb->InLegions, &Army::SetInLegion);
  }
  EAInit::Fire();
}

void UserArmyQueue::OnClear() {
  for (Army& army : m_Armies) army.SetIdle();
}

Ptr<Army> UserArmyQueue::GetArmy(int index) {
  const auto army = ElementAt(m_Armies, index);
  if (!army) Log::Error("Invalid army queue index of {0}!", index);
  return army;
}

Ptr<Army> UserArmyQueue::GetArmyById(int64_t id) {
  return FindIf(m_Armies, [id](const Army& army) { return army.MarchId == id; });
}

Ptr<Army> UserArmyQueue::GetArmyByStaffId(int64_t staffId) {
  return FindIf(m_Armies, [staffId](const Army& army) { return army.StaffId == staffId; });
}

Ptr<Army> UserArmyQueue::GetWorkArmy(Vector2Int location) {
  const int64_t cellId = WorldGrid::PosToCellId(location);
  // A fleet on the exact cell wins over one in a city nearby.
  if (const auto onCell = FindIf(m_Armies, [&](const Army& army) { return army.GridId == cellId; })) return onCell;
  return FindIf(m_Armies, [&](const Army& army) {
    const Vector2Int distance = glm::abs(WorldGrid::CellIdToPos(army.GridId) - location);
    // For a fleet inside a city at (50, 50), location (52, 48) matches and (53, 50) does not. The
    // state test also rejects slots whose GridId is -1, which CellIdToPos turns into cell (0, 0).
    return army.State == ArmyState::Enter && distance.x <= kNpcCityReach && distance.y <= kNpcCityReach;
  });
}

Ptr<Army> UserArmyQueue::GetReinforeArmy() {
  return FindIf(m_Armies, [](const Army& army) {
    // SetIdle leaves OriginalCmd in place, so without the state test a fleet long home could still
    // be found.
    return army.State != ArmyState::Idle && army.OriginalCmd == Command::Reinforce;
  });
}

bool UserArmyQueue::IsAllArmyIdle() const {
  return std::ranges::all_of(m_Armies, [](const Army& army) { return army.State == ArmyState::Idle; });
}

bool UserArmyQueue::IsAnyArmyAttacking() const { return std::ranges::any_of(m_Armies, IsAttacking); }

bool UserArmyQueue::IsArmyInNpcCity(int staffId) {
  const auto army = GetArmyByStaffId(staffId);
  // A staffId of -1 may find an idle slot, which the state test then turns down.
  return army && army->State == ArmyState::Enter;
}

}  // namespace velmora
