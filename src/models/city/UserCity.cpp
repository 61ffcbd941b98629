/*
 * Holds the city's state: InitData fills it from the login snapshot, and the message handlers then
 * change it piece by piece. The position and the city hall's level are also written to the core's
 * user model, which has its own copies. Buildings live in a map by type, the upgrade queues in a
 * list that is replaced whole. Handlers update the state here before they fire their world events.
 * The requests at the end only send; the state follows when the server's messages arrive.
 */
#include "models/city/UserCity.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/World.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "data/rows/DRSlgprop.h"
#include "game/ErrorCodeManager.h"
#include "game/world/CoreRecords.h"
#include "messages/Building.h"
#include "messages/Defense.h"
#include "messages/Snapshot.h"
#include "models/RequestLayer.h"
#include "models/ServerTime.h"

namespace velmora {
namespace {

using Msg::EBuildingType;

ClientCoreUserModel& CoreUser() { return *CLientCoreModelManager::Get<ClientCoreUserModel>(); }

// Shows nothing when the table has no row for this type at this level.
void ShowLevelUpToast(EBuildingType type, int level) {
  const auto row =
      TableMgr::GetDataRow<DRBuildingsurface>(Model::World::GetBuildingTableIdByLevel(EnumValue(type), level));
  if (row) ErrorCodeManager::ShowLocalizedMessage(UserCity::LevelUpSuccessTip, row->Buildingname, level);
}

}  // namespace

// The choice of class here is what GetResBuilding's cast relies on: a type outside eResBuilding
// never yields a ResBuilding.
Ref<UserCity::BuildingBase> UserCity::BuildingBase::CreateBuilding(EBuildingType type) {
  if (Contains(eResBuilding, type)) return MakeRef<ResBuilding>();
  return MakeRef<BuildingBase>();
}

void UserCity::BuildingBase::Set(const Msg::PbBuilding& building) { Level = building.Level; }

// A building that comes without a production record takes the default record's time.
void UserCity::ResBuilding::Set(const Msg::PbBuilding& building) {
  BuildingBase::Set(building);
  LastCollectTime = building.ProduecRes.OrDefault().LastColectTimeStamp;
}

void UserCity::UpGradeBuilding::Reset() {
  Type = Msg::EBuildingType::BtNone;
  TotalSecond = 0;
  EndTimeStamp = 0;
  StartTimeStamp = 0;
}

int UserCity::UpGradeBuilding::RemainSecond() const { return SecondsUntil(EndTimeStamp); }

// Queue 0 answers kForever whatever its rental end says. For the others the result stops at 0 once
// the rental is over, never going negative.
int64_t UserCity::UpGradeBuilding::GetRentRemainingTimeTicks() const {
  if (QueueIndex == 0) return kForever;
  return ToLong(std::max(static_cast<float>(RentEndTimeStamp - ClientCoreTimeHelper::ClientTicks()), 0.0f));
}

// The division is between integers, so a part of a second is dropped: 2.9 seconds' worth of ticks
// gives 2.
int UserCity::UpGradeBuilding::GetRentRemainingTimeSeconds() const {
  return ToInt(static_cast<double>(GetRentRemainingTimeTicks() / kTicksPerSecond));
}

void UserCity::InitData(const Msg::NsRespondUserInfo& snapshot) {
  // The snapshot must carry UserInfo. The parts read through OrDefault below may be absent.
  const Msg::PbUserInfo& user = *snapshot.UserInfo;
  MoveTo(ToCore(user.Pos.OrDefault()));
  IsWandering = user.IsWandering;
  InBirthShield = user.InBirthShield;
  InWarShield = user.InWarShield;
  ShieldExpirationTime = user.ShieldValidity;

  m_Buildings.clear();
  for (const Msg::PbBuilding& building : snapshot.Buildings.OrDefault().Buildings)
    BuildingOf(building.Type).Set(building);
  RefleshBuildingInQueue(user.BuildingQueue);
  WorldEvents::EABuildingDataInit::Fire();
}

void UserCity::OnClear() {
  // The unlock test and message are installed from outside, not sent by the server, so they must
  // outlive the reset. They are taken out first because the assignment replaces every member. The
  // set of buildings upgraded since login is emptied with the rest, so their toasts can show
  // again.
  auto unlockTest = m_UnlockTest;
  auto unlockMessage = m_UnlockMessage;
  *this = {};
  m_UnlockTest = std::move(unlockTest);
  m_UnlockMessage = std::move(unlockMessage);
}

int64_t UserCity::ObjId() const { return WorldGrid::PosToCellId(Pos); }

int UserCity::ShieldTimeRemaining() const { return SecondsUntil(ShieldExpirationTime); }

Ptr<const UserCity::UpGradeBuilding> UserCity::GetQueue(int queueIndex) const {
  return FindIf(m_UpGradeBuildings, [&](const UpGradeBuilding& queue) { return queue.QueueIndex == queueIndex; });
}

// Asking for BtNone finds the first idle queue, which is how GetFreeQueue works.
Ptr<const UserCity::UpGradeBuilding> UserCity::GetQueue(EBuildingType type) const {
  return FindIf(m_UpGradeBuildings, [&](const UpGradeBuilding& queue) { return queue.Type == type; });
}

int UserCity::GetBuildingQueueIndex(EBuildingType type) const {
  const auto queue = GetQueue(type);
  return queue ? queue->QueueIndex : -1;
}

Ptr<const UserCity::BuildingBase> UserCity::GetBuilding(EBuildingType type) const { return ValueOr(m_Buildings, type); }

// A building the city does not have gives null without a log entry; the error is for one that
// exists but produces nothing.
Ptr<const UserCity::ResBuilding> UserCity::GetResBuilding(EBuildingType type) const {
  const auto building = GetBuilding(type);
  const auto producer = building.As<const ResBuilding>();
  if (building && !producer)
    Log::Error("GetResBuilding building.GetType() != typeof(ResBuilding) eBuildingType = {0}.", type);
  return producer;
}

void UserCity::On(const Msg::NsBuindingInQueue& message) { RefleshBuildingInQueue(message.UpgradQueue); }

void UserCity::On(const Msg::NsBuildingUpgrade& message) {
  // Stands before the success test, so the core learns the hall's level from any upgrade message
  // about it.
  if (message.Type == EBuildingType::BtCityHall) CoreUser().CurrentCityHallLevel = message.CurrLevel;
  if (message.IsSucc != 1) return;

  const auto queue = std::ranges::find(m_UpGradeBuildings, message.Type, &UpGradeBuilding::Type);
  // The reset queue has type BtNone again and so counts as free. An upgrade that held no queue
  // finds none here, and that is no error.
  if (queue != m_UpGradeBuildings.end()) queue->Reset();
  BuildingOf(message.Type).Level = message.CurrLevel;
  // The insertion succeeds once per type: a building that reaches level 5 and later 6 in one
  // session shows the toast for 5 alone.
  if (m_UpgradedSinceLogin.insert(message.Type).second) ShowLevelUpToast(message.Type, message.CurrLevel);
  WorldEvents::EABuildingLevelUp::Fire(
      {.Type = EnumValue(message.Type), .NewLevel = message.CurrLevel, .Immediate = message.Immediate});
}

void UserCity::On(const Msg::NsMoveCity& message) {
  if (!HasRecord(message, message.Position)) return;
  const Vector2Int oldPos = Pos;
  // The old cell and position must be read before MoveTo overwrites them; the camera and the event
  // below need them.
  const int64_t oldCell = CoreUser().ObjId();
  MoveTo(ToCore(*message.Position));
  // A rebirth puts a wandering city back and has its own event. Any other move takes the camera's
  // look-at entry from the old cell to the new one.
  if (message.Type == Msg::EMoveCityType::McRebirth) {
    IsWandering = false;
    WorldEvents::EACityRebirth::Fire();
  } else {
    WorldCamera& camera = SceneManager::World().Camera();
    camera.RemoveLookAtObject(oldCell);
    camera.AddLookAtObject(CoreUser().ObjId());
    WorldEvents::EAMoveCity::Fire({.OldPos = oldPos, .NewPos = Pos});
  }
}

void UserCity::On(const Msg::NsMoveOutCity& message) {
  IsWandering = message.IsWandering;
  if (IsWandering) Pos = {0, 0};
  // Fired before the core's copy is written, so a listener that runs at once still finds the
  // former position there.
  WorldEvents::EACityMoveOutCity::Fire(message.GridId);
  CoreUser().Pos = Pos;
}

void UserCity::On(const Msg::NsShieldUpdate& message) {
  InBirthShield = message.InBirthShield;
  InWarShield = message.InWarShield;
  ShieldExpirationTime = message.ShieldValidity;
  // Without an item the shields change silently; the message to the player needs an item's name.
  if (message.ItemId < 1) return;
  if (const auto item = TableMgr::GetDataRow<DRSlgprop>(message.ItemId)) {
    ErrorCodeManager::ShowLocalizedMessage("notification.war_shield.updated", item->Name,
                                           DateTime(ShieldExpirationTime).ToString("yyyy-MM-dd hh:mm:ss"));
  } else {
    Log::Error("NsShieldUpdate names the unknown item {0}.", message.ItemId);
  }
}

// Rebuilds the list from nothing, so a queue the server no longer lists is gone. A rental end of 0
// on the wire means there is none and is stored as kForever, which makes IsFreeQueue true. A queue
// without a building takes the default building record's values.
void UserCity::RefleshBuildingInQueue(const std::vector<Msg::PbUpgradQueue>& queues) {
  m_UpGradeBuildings.clear();
  for (const Msg::PbUpgradQueue& queue : queues) {
    const Msg::PbUpgradingBuilding& building = queue.Building.OrDefault();
    m_UpGradeBuildings.push_back(
        {.QueueIndex = queue.QIndex,
         .RentEndTimeStamp = queue.RentEndTime != 0 ? queue.RentEndTime : UpGradeBuilding::kForever,
         .Type = building.Type,
         .StartTimeStamp = building.BeginTick,
         .EndTimeStamp = building.EndTick,
         .TotalSecond = building.TotalTime});
  }
  EABuildingInQueue::Fire();
}

// Creates the building on first use, so an upgrade message can also bring in one that the snapshot
// did not list.
UserCity::BuildingBase& UserCity::BuildingOf(EBuildingType type) {
  Ref<BuildingBase>& building = m_Buildings[type];
  if (!building) building = BuildingBase::CreateBuilding(type);
  return *building;
}

// Sets the cell and the world position derived from it, both here and in the core, so that the
// four values agree.
void UserCity::MoveTo(Vector2Int cell) {
  CoreUser().Pos = Pos = cell;
  CoreUser().WorldPos = WorldPos = WorldGrid::GridToWorld(cell);
}

// The city stays where it is until NsMoveCity arrives.
void UserCity::NcMoveCity(Msg::Nested<Msg::PbVector2> destination, bool useMoney) {
  SendRequest(Msg::NcMoveCity({.Destination = std::move(destination), .UseMoney = useMoney}));
}

void UserCity::NcBuildingUpgrade(int32_t queueIndex, Msg::EBuildingType buildIngType, int32_t pos) {
  SendRequest(Msg::NcBuildingUpgrade({.QueueIndex = queueIndex, .BuildIngType = buildIngType, .Pos = pos}));
}

// Names the queue but no building type; the request below names the type but no queue.
void UserCity::NcImmediatelyUpgrade(int32_t pos, int32_t queueIndex) {
  SendRequest(Msg::NcImmediatelyUpgrade({.Pos = pos, .QueueIndex = queueIndex}));
}

void UserCity::NCBuildingImmediatelyUpgradeWithOutQueue(Msg::EBuildingType buildingType, int32_t pos) {
  SendRequest(Msg::NCBuildingImmediatelyUpgradeWithOutQueue({.BuildingType = buildingType, .Pos = pos}));
}

void UserCity::NcBuildingUpgradeCancel(Msg::EBuildingType buildIngType, int32_t pos) {
  SendRequest(Msg::NcBuildingUpgradeCancel({.BuildIngType = buildIngType, .Pos = pos}));
}

void UserCity::NcBuyBuildingQueueTime(int32_t queueId) {
  SendRequest(Msg::NcBuyBuildingQueueTime({.QueueId = queueId}));
}

}  // namespace velmora
