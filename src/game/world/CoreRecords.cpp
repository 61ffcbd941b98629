/*
 * Copies the server's messages about fleets, cities and other things on the map into the client's
 * core records, and turns a cell back into its wire form. The ToCore overloads build a new record
 * by value and call one another for nested messages and lists. The player's own fleets share a
 * block of fields, which one template fills for all of them before an overload adds what is
 * peculiar to its kind.
 */
#include "game/world/CoreRecords.h"

#include "messages/Area.h"
#include "messages/March.h"

namespace velmora {
namespace {

// Record must derive from OwnFleetRecord, and Wire must have each of the fields copied into it
// below.
template <class Record, class Wire>
Record OwnFleet(const Wire& fleet) {
  Record record;
  // The cast assigns the shared base part alone, so the fields that Record adds keep what its
  // construction gave them.
  static_cast<OwnFleetRecord&>(record) = {.QueueIndex = fleet.QueueIndex,
                                          .MarchId = fleet.MarchId,
                                          .DisplayShip = fleet.DisplayShip,
                                          .StaffId = fleet.StaffId,
                                          .Heroes = fleet.Heroes,
                                          .Soldiers = fleet.Soldiers,
                                          .SoldierCounts = fleet.SoldierCounts};
  // Decided at compile time for each message type. A message without GridId skips the copy and the
  // record keeps its initial value; a message that has the field needs a record that has it too,
  // or the code does not compile. The same goes for the two times.
  if constexpr (requires { fleet.GridId; }) record.GridId = fleet.GridId;
  if constexpr (requires { fleet.StartTime; }) record.StartTime = fleet.StartTime;
  if constexpr (requires { fleet.EndTime; }) record.EndTime = fleet.EndTime;
  return record;
}

template <class Wire>
auto AllToCore(const std::vector<Wire>& list) {
  // decltype does not evaluate list[0], so an empty list is fine and gives an empty vector.
  // Otherwise the records match the entries one for one, in order.
  std::vector<decltype(ToCore(list[0]))> records;
  for (const Wire& entry : list) records.push_back(ToCore(entry));
  return records;
}

// Converts by number and checks nothing, so the two enums must give the same number to the same
// command. A command added to one has to be added to the other.
ClientCoreEMarchCommand ToCoreCommand(Msg::EMarchCommand command) {
  return ClientCoreEMarchCommand{EnumValue(command)};
}

}  // namespace

Vector2Int ToCore(const Msg::PbVector2& cell) { return {cell.X, cell.Y}; }

Msg::PbVector2 ToWire(Vector2Int cell) { return Msg::PbVector2({.X = cell.x, .Y = cell.y}); }

ClientCorePbArmyQueues ToCore(const Msg::PbArmyQueues& queues) {
  // The element type of each list selects the overload that converts it, so a new kind of queue
  // needs a ToCore of its own.
  return {.Marchs = AllToCore(queues.Marchs),
          .Collecters = AllToCore(queues.Collecters),
          .Defenders = AllToCore(queues.Defenders),
          .Occupants = AllToCore(queues.Occupants),
          .Enters = AllToCore(queues.Enters),
          .Grabs = AllToCore(queues.Grabs),
          .Reinfores = AllToCore(queues.Reinfores),
          .InLegions = AllToCore(queues.InLegions)};
}

ClientCorePbMarchObj ToCore(const Msg::PbMarchObj& march) {
  auto record = OwnFleet<ClientCorePbMarchObj>(march);
  // A position may be absent from the message; OrDefault then supplies a default one, so the
  // conversion does not have to test for it.
  record.SrcPos = ToCore(march.SrcPos.OrDefault());
  record.DesPos = ToCore(march.DesPos.OrDefault());
  // Drops the fraction towards zero: 12.7 becomes 12 and -3.2 becomes -3, where rounding down
  // would give -4.
  record.CurPos = glm::trunc(Vector2(march.CurPos.OrDefault().X, march.CurPos.OrDefault().Y));
  record.PassRate = march.PassRate;
  record.Cmd = ToCoreCommand(march.Cmd);
  record.OriginalCmd = ToCoreCommand(march.OriginalCmd);
  record.Attack = march.Attack;
  return record;
}

// This kind and the ones down to PbReinfore add nothing of their own to what OwnFleet copies.
ClientCorePbCollect ToCore(const Msg::PbCollect& fleet) { return OwnFleet<ClientCorePbCollect>(fleet); }
ClientCorePbOccupy ToCore(const Msg::PbOccupy& fleet) { return OwnFleet<ClientCorePbOccupy>(fleet); }
ClientCorePbGrab ToCore(const Msg::PbGrab& fleet) { return OwnFleet<ClientCorePbGrab>(fleet); }
ClientCorePbDefend ToCore(const Msg::PbDefend& fleet) { return OwnFleet<ClientCorePbDefend>(fleet); }
ClientCorePbEnter ToCore(const Msg::PbEnter& fleet) { return OwnFleet<ClientCorePbEnter>(fleet); }
ClientCorePbReinfore ToCore(const Msg::PbReinfore& fleet) { return OwnFleet<ClientCorePbReinfore>(fleet); }

ClientCorePbInLegion ToCore(const Msg::PbInLegion& fleet) {
  auto record = OwnFleet<ClientCorePbInLegion>(fleet);
  // Origin and Destination are assigned as they come, without the cell conversion that a march's
  // SrcPos goes through.
  record.Origin = fleet.Origin;
  record.Destination = fleet.Destination;
  record.LaunchTime = fleet.LaunchTime;
  record.IsGanking = fleet.IsGanking;
  record.IsFarming = fleet.IsFarming;
  record.PassRate = fleet.PassRate;
  return record;
}

// State is carried over by number, like the command, so both state enums must be numbered alike.
// Absent positions become default ones, as for a march.
ClientCoreAoiArmyObj ToCore(const Msg::PbAoiArmyObj& army) {
  return {.MarchArmyId = army.MarchArmyId,
          .SrcPos = ToCore(army.SrcPos.OrDefault()),
          .DesPos = ToCore(army.DesPos.OrDefault()),
          .PassRate = army.PassRate,
          .EndTime = army.EndTime,
          .State = ClientCoreEAoiArmyState{EnumValue(army.State)},
          .Command = ToCoreCommand(army.Command),
          .ArtID = army.ArtID,
          .UserId = army.UserId,
          .LeagueId = army.LeagueId};
}

ClientCorePbLeagueIcon ToCore(const Msg::PbLeagueIcon& icon) { return {icon.BackGround, icon.BackColors, icon.Icons}; }

// A city without a league icon gets a default-made one, so readers of the record have no missing
// icon to handle.
ClientCorePbAoiCity ToCore(const Msg::PbAoiCity& city) {
  return {.AoiId = city.AoiId,
          .CityLevel = city.CityLevel,
          .CityName = city.CityName,
          .OwnerId = city.OwnerId,
          .InBirthShield = city.InBirthShield,
          .InWarShield = city.InWarShield,
          .ExpirationTime = city.ExpirationTime,
          .LeagueId = city.LeagueId,
          .IsOnFire = city.IsOnFire,
          .LeagueName = city.LeagueName,
          .LeagueIcon = city.LeagueIcon ? ToCore(*city.LeagueIcon) : ClientCorePbLeagueIcon()};
}

ClientCorePbAoiMonster ToCore(const Msg::PbAoiMonster& monster) {
  // Filled by position, so the order here must follow the order in which the record declares its
  // members. Where neighbouring members share a type, a swap would still compile and put the ids
  // in the wrong places. The resource and square records below depend on order in the same way.
  return {monster.AoiId, monster.TableId, monster.OwnerId, monster.LeagueId};
}

ClientCorePbAoiResource ToCore(const Msg::PbAoiResource& resource) {
  return {resource.AoiId, resource.TableId, resource.OwnerId, resource.LeagueId};
}

ClientCorePbSquare ToCore(const Msg::PbAoiOpenSquare& square) {
  return {square.AoiId, square.OwnerId, square.LeagueId};
}

}  // namespace velmora
