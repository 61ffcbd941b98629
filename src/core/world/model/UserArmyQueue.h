#pragma once

#include <array>
#include <vector>

#include "base/OrderedMap.h"
#include "core/framework/GameEventArgs.h"
#include "core/framework/GameModel.h"
#include "core/world/model/WorldRecords.h"

namespace velmora {

// The player's own march slots. The login snapshot fills them; the world's action layer keeps them current and fires
// the events.
class UserArmyQueue : public GameModel {
 public:
  static constexpr int ArmyCount = 4;

  using ClientCoreEMarchCommand = velmora::ClientCoreEMarchCommand;
  // No slot is ever in `Back`: a fleet on its way home is in `March` with the command `Back`.
  VELMORA_NESTED_ENUM(ArmyState, Idle, March, Collect, Occupy, Defend, Enter, Grab, Reinforce, InLegion, Work, Back,
                      Num);

  struct EAInit : GameEventArgs<EAInit> {};
  struct EAQueueStateChange : GameEventArgs<EAQueueStateChange> {
    int QueueIndex = -1;
  };
  struct EAQueueSpeedUp : GameEventArgs<EAQueueSpeedUp> {
    int QueueIndex = -1;
  };
  struct EAMarchStartEvent : GameEventArgs<EAMarchStartEvent> {
    ClientCoreEMarchCommand Cmd = ClientCoreEMarchCommand::Invalid;
  };
  struct EAEnterArmyArrived : GameEventArgs<EAEnterArmyArrived> {
    int CityId = -1;
  };

  class Army {
   public:
    // Keeps QueueIndex, both commands and Attack.
    void SetIdle();
    void SetMarch(const ClientCorePbMarchObj& record);
    void SetCollect(const ClientCorePbCollect& record);
    void SetOccupy(const ClientCorePbOccupy& record);
    void SetGrab(const ClientCorePbGrab& record);
    void SetDefend(const ClientCorePbDefend& record);
    void SetEnter(const ClientCorePbEnter& record);
    void SetReinfore(const ClientCorePbReinfore& record);
    void SetInLegion(const ClientCorePbInLegion& record);
    // The fleet has reached its target.
    void SetWork();
    void SpeedUp(int64_t endTime) { EndTime = endTime; }

    // In seconds. The time left turns negative after the end.
    float TimeLeft() const;
    float TotalTime() const;
    int GetStateIconId() const { return State == ArmyState::Idle ? 0 : EnumValue(Cmd); }

    ArmyState State = ArmyState::Idle;
    int64_t MarchId = 0;
    int StaffId = -1;
    // The cell where the fleet works; -1 under way.
    int64_t GridId = -1;
    Vector2Int SrcPos;
    Vector2Int DstPos;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int QueueIndex = 0;
    ClientCoreEMarchCommand Cmd = ClientCoreEMarchCommand::Invalid;
    // What the fleet was sent to do; it stays on the way home.
    ClientCoreEMarchCommand OriginalCmd = ClientCoreEMarchCommand::Invalid;
    bool Attack = false;
    std::vector<int> Heroes;
    // Counts by soldier id.
    OrderedMap<int, int> Soldiers;

   private:
    void SetFleet(const OwnFleetRecord& record);
    void SetStation(ArmyState state, ClientCoreEMarchCommand command, const StationRecord& record);
  };

  // Null only announces the empty queue.
  void InitData(Ptr<const ClientCorePbArmyQueues> pb);

  std::array<Army, ArmyCount>& GetArmies() { return m_Armies; }
  Ptr<Army> GetArmy(int index);
  Ptr<Army> GetArmyById(int64_t id);
  Ptr<Army> GetArmyByStaffId(int64_t staffId);
  // The fleet that works on this cell, or lies in an NPC city that covers it.
  Ptr<Army> GetWorkArmy(Vector2Int location);
  Ptr<Army> GetReinforeArmy();

  bool IsAllArmyIdle() const;
  bool IsAnyArmyAttacking() const;
  bool IsArmyInNpcCity(int staffId);

 protected:
  void OnInit() override { OnClear(); }
  void OnClear() override;

 private:
  template <class Record>
  void Restore(const std::vector<Record>& records, void (Army::*fillSlot)(const Record&));

  std::array<Army, ArmyCount> m_Armies;
};

}  // namespace velmora
