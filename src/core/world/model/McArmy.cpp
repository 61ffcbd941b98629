/*
 * Fills one fleet's component from whatever reports it: an area update, a record of the player's
 * own fleets, or a march that the client simulates. The own-fleet overloads go through SetOwn,
 * those for a fleet at a fixed cell by way of SetStation, while area records share Update. Each
 * filler writes only some of the fields, so what it leaves alone keeps its earlier value.
 */
#include "core/world/model/McArmy.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/grid/WorldGrid.h"

namespace velmora {
namespace {

using State = ClientCoreEAoiArmyState;
using Command = ClientCoreEMarchCommand;

// A fleet at work has the command of its work, whatever it was sent with.
Command CommandOf(State state, Command underWay) {
  switch (state) {
    case State::AasDefend: return Command::Defend;
    case State::AasCollect: return Command::Collect;
    case State::AasOccupy: return Command::Occupy;
    case State::AasExpeditionStay: return Command::Enter;
    case State::AasGrab: return Command::Grab;
    case State::AasReinfore: return Command::Reinforce;
    default: return underWay;
  }
}

const ClientCoreUserModel& User() { return *CLientCoreModelManager::Get<ClientCoreUserModel>(); }

}  // namespace

void McArmy::Set(const ClientCoreAoiArmyObj& record, bool isSubscribe) {
  Update(record);
  // Update returns early when nothing it compares has changed, so the pass rate and the command
  // are written here in any case.
  PassRate = record.PassRate;
  MarchCmd = CommandOf(record.State, record.Command);
  UserQueueIndex = -1;
  IsSubscribe = isSubscribe;
}

bool McArmy::Update(const ClientCoreAoiArmyObj& record) {
  ArmyId = record.MarchArmyId;
  UserId = record.UserId;
  const bool changed = LeagueId != record.LeagueId || SrcPos != record.SrcPos || DstPos != record.DesPos ||
                       EndTime != record.EndTime || ArmyState != record.State;
  if (!changed) return false;

  // This must precede the assignment of ArmyState, or the two states would never differ. A new
  // command in an unchanged state is not taken over.
  if (ArmyState != record.State) MarchCmd = CommandOf(record.State, record.Command);
  ArmyState = record.State;
  LeagueId = record.LeagueId;
  SrcPos = record.SrcPos;
  DstPos = record.DesPos;
  EndTime = record.EndTime;
  PassRate = record.PassRate;
  return true;
}

void McArmy::Set(const ClientCorePbMarchObj& record) {
  SetOwn(record, State::AasMarch, record.Cmd);
  SrcPos = {ToInt(record.SrcPos.x), ToInt(record.SrcPos.y)};
  DstPos = {ToInt(record.DesPos.x), ToInt(record.DesPos.y)};
  EndTime = record.EndTime;
  PassRate = record.PassRate;
  OriginalCmd = record.OriginalCmd;
}

void McArmy::Set(const ClientCorePbDefend& record) {
  // SetStation overwrites StartTime with the record's, so the earlier value is put back
  // afterwards; EndTime does come from the record.
  const int64_t startTime = StartTime;
  SetStation(record, State::AasDefend);
  StartTime = startTime;
  PassRate = 0.1f;
}

void McArmy::Set(const ClientCorePbCollect& record) { SetStation(record, State::AasCollect); }
void McArmy::Set(const ClientCorePbOccupy& record) { SetStation(record, State::AasOccupy); }
void McArmy::Set(const ClientCorePbGrab& record) { SetStation(record, State::AasGrab); }
void McArmy::Set(const ClientCorePbEnter& record) { SetStation(record, State::AasExpeditionStay); }
void McArmy::Set(const ClientCorePbReinfore& record) { SetStation(record, State::AasReinfore); }

void McArmy::Set(const ClientCorePbInLegion& record) {
  SetOwn(record, State::AasLegionMarch, record.Command());
  SrcPos = WorldGrid::CellIdToPos(record.Origin);
  DstPos = WorldGrid::CellIdToPos(record.Destination);
  StartTime = record.StartTime;
  EndTime = record.EndTime;
  PassRate = record.PassRate;
}

void McArmy::SetClientCharge(int64_t armyId, Vector2Int dst, Vector2Int src, int64_t startTime, int64_t endTime) {
  ArmyId = armyId;
  UserId = 0;
  UserQueueIndex = 0;
  IsSubscribe = true;
  ArmyState = State::AasMarch;
  MarchCmd = Command::Siege;
  SrcPos = src;
  DstPos = dst;
  StartTime = startTime;
  EndTime = endTime;
  const auto elapsed = static_cast<float>(ClientCoreTimeHelper::ClientTicks() - startTime);
  // A march from tick 1000 to 5000 gives 0.25 at tick 2000. Equal times would divide by zero and
  // count as arrived. Nothing limits the share to the range 0 to 1.
  PassRate = endTime == startTime ? 1 : elapsed / static_cast<float>(endTime - startTime);
}

void McArmy::SetDefendExplore(int64_t startTime, int64_t endTime) {
  if (ArmyState != State::AasDefend) return;
  StartTime = startTime;
  EndTime = endTime;
}

void McArmy::SpeedUp(int64_t endTime, float passRate) {
  EndTime = endTime;
  PassRate = passRate;
}

float McArmy::TimeLeft() const { return TicksToSeconds(EndTime - ClientCoreTimeHelper::ClientTicks()); }

bool McArmy::IsFriendly() const {
  // Without the test for a positive id, two players whose LeagueId is 0 would count as allies.
  return UserId == User().UserId || (User().LeagueId > 0 && User().LeagueId == LeagueId);
}

// Adding one keeps a command of value 0 apart from the 0 of a marching fleet.
int McArmy::GetStateIconId() const { return ArmyState == State::AasMarch ? 0 : EnumValue(MarchCmd) + 1; }

void McArmy::SetOwn(const OwnFleetRecord& record, State state, Command command) {
  ArmyId = record.MarchId;
  // The owner comes from the user model. LeagueId is not written, so IsFriendly recognises these
  // fleets by UserId.
  UserId = User().UserId;
  UserQueueIndex = record.QueueIndex;
  DisplayShipId = record.DisplayShip;
  ArmyState = state;
  MarchCmd = command;
}

void McArmy::SetStation(const StationRecord& record, State state) {
  // Each state passed in by the Set overloads has its own case in CommandOf, so the Invalid
  // fallback is not what they get.
  SetOwn(record, state, CommandOf(state, Command::Invalid));
  SrcPos = DstPos = WorldGrid::CellIdToPos(record.GridId);
  StartTime = record.StartTime;
  EndTime = record.EndTime;
}

}  // namespace velmora
