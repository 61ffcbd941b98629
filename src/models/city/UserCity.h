#pragma once

#include <array>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Math.h"
#include "messages/Common.h"
#include "models/ServerModel.h"

namespace velmora {

enum class BuildingID : int32_t;

// The player's harbour city: its place on the sea, its shields, its buildings and their upgrade queues.
class UserCity : public ServerModel<UserCity> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcMoveCity(Msg::Nested<Msg::PbVector2> destination, bool useMoney);
  static void NcBuildingUpgrade(int32_t queueIndex, Msg::EBuildingType buildIngType, int32_t pos);
  static void NcImmediatelyUpgrade(int32_t pos, int32_t queueIndex);
  static void NCBuildingImmediatelyUpgradeWithOutQueue(Msg::EBuildingType buildingType, int32_t pos);
  static void NcBuildingUpgradeCancel(Msg::EBuildingType buildIngType, int32_t pos);
  static void NcBuyBuildingQueueTime(int32_t queueId);

  static constexpr std::array eSoldierBuilding{Msg::EBuildingType::BtSwordsman, Msg::EBuildingType::BtGrenades,
                                               Msg::EBuildingType::BtGunner, Msg::EBuildingType::BtMusketeers};
  static constexpr std::array eResBuilding{Msg::EBuildingType::BtIron, Msg::EBuildingType::BtStone,
                                           Msg::EBuildingType::BtSawmill, Msg::EBuildingType::BtFishingfactory};
  // The toast of a building's first upgrade since the login.
  static constexpr const char* LevelUpSuccessTip = "ReconnoitreText10014";

  struct BuildingBase {
    virtual ~BuildingBase() = default;
    static Ref<BuildingBase> CreateBuilding(Msg::EBuildingType type);
    virtual void Set(const Msg::PbBuilding& building);

    int Level = 0;
  };

  struct ResBuilding : BuildingBase {
    void Set(const Msg::PbBuilding& building) override;

    int64_t LastCollectTime = 0;
  };

  // One upgrade queue. Times are server ticks.
  struct UpGradeBuilding {
    static constexpr int64_t kForever = std::numeric_limits<int64_t>::max();

    int RemainSecond() const;
    bool IsUpgrading() const { return Type != Msg::EBuildingType::BtNone || RemainSecond() > 0; }
    // The queue is the player's own, not a rented one.
    bool IsFreeQueue() const { return RentEndTimeStamp == kForever; }
    int64_t GetRentRemainingTimeTicks() const;
    int GetRentRemainingTimeSeconds() const;
    // Makes it idle; its rental stays.
    void Reset();

    // Queue 0 never expires.
    int QueueIndex = 0;
    // No message tells when a rental began; this stays 0.
    int64_t RentStartTimeStamp = 0;
    int64_t RentEndTimeStamp = kForever;
    Msg::EBuildingType Type = Msg::EBuildingType::BtNone;
    // No message tells the level of the building in the queue; this stays 0.
    int Level = 0;
    int64_t StartTimeStamp = 0;
    int64_t EndTimeStamp = 0;
    int TotalSecond = 0;
  };

  struct EABuildingInQueue : HotfixGameEventArgs<EABuildingInQueue> {};

  void InitData(const Msg::NsRespondUserInfo& snapshot);

  int64_t ObjId() const;
  bool InShield() const { return InBirthShield || InWarShield; }
  int ShieldTimeRemaining() const;

  // Queue records are valid until the server sends the next list.
  int QueueCount() const { return static_cast<int>(m_UpGradeBuildings.size()); }
  const std::vector<UpGradeBuilding>& Queues() const { return m_UpGradeBuildings; }
  Ptr<const UpGradeBuilding> GetQueue(int queueIndex) const;
  Ptr<const UpGradeBuilding> GetQueue(Msg::EBuildingType type) const;
  bool IsBuildingUpgrading(Msg::EBuildingType type) const { return static_cast<bool>(GetQueue(type)); }
  // These two give a queue's index, or -1.
  int GetBuildingQueueIndex(Msg::EBuildingType type) const;
  int GetFreeQueue() const { return GetBuildingQueueIndex(Msg::EBuildingType::BtNone); }

  Ptr<const BuildingBase> GetBuilding(Msg::EBuildingType type) const;
  Ptr<const ResBuilding> GetResBuilding(Msg::EBuildingType type) const;

  // The city's building entries know what unlocks them; their manager installs the test and the message.
  void SetUnlockTest(Delegate<bool(BuildingID)> test) { m_UnlockTest = std::move(test); }
  bool CheckBuildingUnlock(BuildingID id) const { return m_UnlockTest(id); }
  void SetUnlockMessage(Delegate<void(BuildingID)> message) { m_UnlockMessage = std::move(message); }
  // Names the research that unlocks the building.
  void ShowUnlockErrorMessage(BuildingID id) const { m_UnlockMessage(id); }

  using Handles = Messages<Msg::NsBuindingInQueue, Msg::NsBuildingUpgrade, Msg::NsMoveCity, Msg::NsMoveOutCity,
                           Msg::NsShieldUpdate>;
  void On(const Msg::NsBuindingInQueue& message);
  void On(const Msg::NsBuildingUpgrade& message);
  void On(const Msg::NsMoveCity& message);
  void On(const Msg::NsMoveOutCity& message);
  void On(const Msg::NsShieldUpdate& message);

  Vector2Int Pos;
  Vector3 WorldPos;
  // The city has been driven off the map and waits to be placed again.
  bool IsWandering = false;
  bool InBirthShield = false;
  bool InWarShield = false;
  int64_t ShieldExpirationTime = 0;

 protected:
  void OnClear() override;

 private:
  void RefleshBuildingInQueue(const std::vector<Msg::PbUpgradQueue>& queues);
  BuildingBase& BuildingOf(Msg::EBuildingType type);
  void MoveTo(Vector2Int cell);

  std::map<Msg::EBuildingType, Ref<BuildingBase>> m_Buildings;
  std::set<Msg::EBuildingType> m_UpgradedSinceLogin;
  std::vector<UpGradeBuilding> m_UpGradeBuildings;
  Delegate<bool(BuildingID)> m_UnlockTest;
  Delegate<void(BuildingID)> m_UnlockMessage;
};

}  // namespace velmora
