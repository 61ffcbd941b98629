#pragma once

#include "core/framework/ModelEntity.h"
#include "core/world/model/WorldRecords.h"

namespace velmora {

// One fleet on the sea. It has no position: its view starts at PassRate and arrives at EndTime.
class McArmy : public ModelComponent {
 public:
  // A fleet from an area update.
  void Set(const ClientCoreAoiArmyObj& record, bool isSubscribe);
  // True when the view has to follow. A pass rate that moved on its own is no change.
  bool Update(const ClientCoreAoiArmyObj& record);

  // The player's own fleets.
  void Set(const ClientCorePbMarchObj& record);
  void Set(const ClientCorePbDefend& record);
  void Set(const ClientCorePbCollect& record);
  void Set(const ClientCorePbOccupy& record);
  void Set(const ClientCorePbGrab& record);
  void Set(const ClientCorePbEnter& record);
  void Set(const ClientCorePbReinfore& record);
  void Set(const ClientCorePbInLegion& record);

  // A march that the client simulates.
  void SetClientCharge(int64_t armyId, Vector2Int dst, Vector2Int src, int64_t startTime, int64_t endTime);

  void SetDefendExplore(int64_t startTime, int64_t endTime);
  void SpeedUp(int64_t endTime, float passRate);
  void UnSubscribe() { IsSubscribe = false; }

  // In seconds. The time left turns negative after the end.
  float TimeLeft() const;
  float TotalTime() const { return TicksToSeconds(EndTime - StartTime); }
  // The player's own or an ally's.
  bool IsFriendly() const;
  int GetStateIconId() const;

  int64_t ArmyId = 0;
  int64_t UserId = 0;
  int64_t LeagueId = 0;
  // A subscribed fleet stays when the observed area moves away.
  bool IsSubscribe = false;
  Vector2Int SrcPos;
  Vector2Int DstPos;
  // The share of the route that lay behind when the component was last filled.
  float PassRate = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  // -1 for a fleet from an area update, 0 for a simulated one.
  int UserQueueIndex = -1;
  ClientCoreEAoiArmyState ArmyState = ClientCoreEAoiArmyState::AasNum;
  ClientCoreEMarchCommand MarchCmd = ClientCoreEMarchCommand::Invalid;
  ClientCoreEMarchCommand OriginalCmd = ClientCoreEMarchCommand::Invalid;
  int DisplayShipId = 0;

 protected:
  void OnClear() override { *this = {}; }

 private:
  void SetOwn(const OwnFleetRecord& record, ClientCoreEAoiArmyState state, ClientCoreEMarchCommand command);
  void SetStation(const StationRecord& record, ClientCoreEAoiArmyState state);
};

}  // namespace velmora
