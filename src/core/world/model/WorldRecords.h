// The core's images of the server's world records. Times are ticks on the server's clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/scene/Math.h"

namespace velmora {

// Both have the values of the wire's enumerations.
VELMORA_ENUM(ClientCoreEMarchCommand, Invalid, Killmonster, Collect, Defend, Back, Occupy, Siege, Enter, Scout,
             Assemble2Gank, Assemble2Farm, Legiongank, Legionfarm, Grab, Transport, Reinforce, Guidecollect,
             MonsterCharge, Guidekillmonster, Number);
VELMORA_ENUM(ClientCoreEAoiArmyState, AasInvalid, AasMarch, AasDefend, AasCollect, AasOccupy, AasExpeditionStay,
             AasGrab, AasReinfore, AasAssembling, AasLegionMarch, AasNum);

// The player's own fleets.

struct OwnFleetRecord {
  int QueueIndex = 0;
  int64_t MarchId = 0;
  int DisplayShip = 0;
  int StaffId = 0;
  std::vector<int> Heroes;
  // Ids and counts pair up by position.
  std::vector<int> Soldiers;
  std::vector<int> SoldierCounts;
};

struct ClientCorePbMarchObj : OwnFleetRecord {
  Vector2 SrcPos;
  Vector2 DesPos;
  Vector2 CurPos;
  // The share of the route that lies behind.
  float PassRate = 0;
  int64_t EndTime = 0;
  ClientCoreEMarchCommand Cmd{};
  ClientCoreEMarchCommand OriginalCmd{};
  bool Attack = false;
};

// A fleet that lies at a cell. The times are 0 for the kinds that stay until they are recalled.
struct StationRecord : OwnFleetRecord {
  int64_t GridId = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
};
struct ClientCorePbCollect : StationRecord {};
struct ClientCorePbOccupy : StationRecord {};
struct ClientCorePbGrab : StationRecord {};
struct ClientCorePbDefend : StationRecord {};
struct ClientCorePbEnter : StationRecord {};
struct ClientCorePbReinfore : StationRecord {};

// A legion gathers at Origin from LaunchTime, sets out at StartTime and arrives at EndTime.
struct ClientCorePbInLegion : OwnFleetRecord {
  ClientCoreEMarchCommand Command() const {
    return IsGanking ? ClientCoreEMarchCommand::Legiongank : ClientCoreEMarchCommand::Legionfarm;
  }

  int64_t Origin = 0;
  int64_t Destination = 0;
  int64_t LaunchTime = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  bool IsGanking = false;
  bool IsFarming = false;
  float PassRate = 0;
};

struct ClientCorePbArmyQueues {
  std::vector<ClientCorePbMarchObj> Marchs;
  std::vector<ClientCorePbCollect> Collecters;
  std::vector<ClientCorePbDefend> Defenders;
  std::vector<ClientCorePbOccupy> Occupants;
  std::vector<ClientCorePbEnter> Enters;
  std::vector<ClientCorePbGrab> Grabs;
  std::vector<ClientCorePbReinfore> Reinfores;
  std::vector<ClientCorePbInLegion> InLegions;
};

// The area around the camera.

struct ClientCoreAoiArmyObj {
  int64_t MarchArmyId = 0;
  Vector2Int SrcPos;
  Vector2Int DesPos;
  float PassRate = 0;
  int64_t EndTime = 0;
  ClientCoreEAoiArmyState State{};
  ClientCoreEMarchCommand Command{};
  // The ship's id.
  int ArtID = 0;
  int64_t UserId = 0;
  int64_t LeagueId = 0;
};

struct ClientCorePbLeagueIcon {
  // Absent when the city flies no flag.
  std::optional<int> BackGround;
  std::vector<int> BackColors;
  std::vector<int> Icons;
};

struct ClientCorePbAoiCity {
  int64_t AoiId = 0;
  int CityLevel = 0;
  std::string CityName;
  int64_t OwnerId = 0;
  bool InBirthShield = false;
  bool InWarShield = false;
  int64_t ExpirationTime = 0;
  int64_t LeagueId = 0;
  bool IsOnFire = false;
  std::string LeagueName;
  ClientCorePbLeagueIcon LeagueIcon;
};

struct ClientCorePbAoiMonster {
  int64_t AoiId = 0;
  int TableId = 0;
  int64_t OwnerId = 0;
  int64_t LeagueId = 0;
};

struct ClientCorePbAoiResource {
  int64_t AoiId = 0;
  int TableId = 0;
  int64_t OwnerId = 0;
  int64_t LeagueId = 0;
};

// A cell that holds nothing, but may have an owner.
struct ClientCorePbSquare {
  int64_t AoiId = 0;
  int64_t OwnerId = 0;
  int64_t LeagueId = 0;
};
using ClientCorePbAoiOpenSquare = ClientCorePbSquare;

struct ClientCorePbCruiseLiner {
  int64_t Id = 0;
  int TableId = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
};

// Single precision, as every march timer shows it.
inline float TicksToSeconds(int64_t ticks) { return static_cast<float>(ticks) / 10'000'000.0f; }

}  // namespace velmora
