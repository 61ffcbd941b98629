// Tells the server where the player looks, and puts what it reports from there into the world model.
#include <deque>
#include <unordered_set>
#include <variant>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/model/WorldObserver.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/scene/Routine.h"
#include "game/world/CoreRecords.h"
#include "messages/Area.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/ServerModel.h"
#include "models/city/UserCity.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/world/SeaView.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"
#include "world/actions/WorldInput.h"

namespace velmora {
namespace {

// One thing that an update puts on the sea.
struct Arrival {
  // Of the cell or the fleet. No cell has a fleet's id.
  int64_t Id = 0;
  std::variant<ClientCorePbAoiCity, ClientCorePbAoiMonster, ClientCorePbAoiResource, ClientCorePbSquare,
               ClientCoreAoiArmyObj>
      Record;
};
using Arrivals = std::deque<Arrival>;

// What the running updates have yet to apply. Each list belongs to its routine and goes with it.
struct RunningUpdates {
  std::vector<WeakRef<Arrivals>> Waiting;
};

template <class Visit>
void ForEachRunningUpdate(Visit visit) {
  auto& updates = AppStatic<RunningUpdates>().Waiting;
  std::erase_if(updates, [](const WeakRef<Arrivals>& update) { return !update.Lock(); });
  for (const WeakRef<Arrivals>& update : updates) visit(*update.Lock());
}

// Newer word of a cell or a fleet must not be undone by older word that is still waiting for its frame.
void DropWaiting(const std::unordered_set<int64_t>& ids) {
  ForEachRunningUpdate([&ids](Arrivals& waiting) {
    std::erase_if(waiting, [&ids](const Arrival& arrival) { return ids.contains(arrival.Id); });
  });
}

// The march pushes drive these.
bool IsOwnMarch(int64_t marchId) { return static_cast<bool>(ArmyQueue().GetArmyById(marchId)); }

void WarnIfOverdue(const Msg::PbAoiArmyObj& army) {
  const TimeSpan overdue(ClientCoreTimeHelper::ClientTicks() - army.EndTime);
  if (army.Command == Msg::EMarchCommand::Back && overdue > TimeSpan()) {
    Log::Warning("Army[{0}] arrived pass [{1}]", army.MarchArmyId, overdue.ToString());
  }
}

Arrivals ArrivalsOf(const Msg::NsAoiInfo& update) {
  Arrivals arrivals;
  const auto addCells = [&arrivals](const auto& records) {
    for (const auto& record : records) arrivals.push_back({record.AoiId, ToCore(record)});
  };
  addCells(update.Citys);
  addCells(update.Monsters);
  addCells(update.Resources);
  addCells(update.OpenSquare);
  for (const Msg::PbAoiArmyObj& army : update.Armys) {
    WarnIfOverdue(army);
    if (!IsOwnMarch(army.MarchArmyId)) arrivals.push_back({army.MarchArmyId, ToCore(army)});
  }
  return arrivals;
}

void Apply(const ClientCorePbAoiCity& city) { WorldModel().RefreshCity(city); }
void Apply(const ClientCorePbAoiMonster& monster) { WorldModel().RefreshMonsters(monster); }
void Apply(const ClientCorePbAoiResource& resource) { WorldModel().RefreshResources(resource); }
void Apply(const ClientCoreAoiArmyObj& army) { WorldModel().AddArmy(army, false); }
void Apply(const ClientCorePbSquare& square) {
  WorldModel().RemoveOBJ(square.AoiId);
  WorldModel().AddManorCell(square.OwnerId, square.LeagueId, square.AoiId);
}

// One thing a frame, so that a large update does not stall.
Routine UpdateAOI(Ref<Arrivals> waiting) {
  while (!waiting->empty()) {
    std::visit([](const auto& record) { Apply(record); }, waiting->front().Record);
    waiting->pop_front();
    co_await NextFrame();
  }
  WorldModel().AoiFinish();
}

void InitMarch(const Msg::NsAoiGridInfo& message) {
  for (const Msg::PbAoiArmyObj& army : message.Armys) WorldModel().AddArmy(ToCore(army), false);
}

void AddFollowedArmies(const std::vector<Msg::PbAoiArmyObj>& armies, bool isSubscribe, LogPattern logLine) {
  for (const Msg::PbAoiArmyObj& army : armies) {
    if (IsOwnMarch(army.MarchArmyId)) continue;
    Log::Warning(logLine, army.MarchArmyId);
    DropWaiting({army.MarchArmyId});
    WorldModel().AddArmy(ToCore(army), isSubscribe);
  }
}

// The player's city as the area's word will describe it: his name, his stage of research, his alliance and shields.
ClientCorePbAoiCity OwnCityRecord() {
  const auto& league = ModelManager::Get<League>();
  const auto& city = ModelManager::Get<UserCity>();
  const bool isInLeague = league.LeagueId > 0;
  return {.AoiId = CLientCoreModelManager::Get<ClientCoreUserModel>()->ObjId(),
          .CityLevel = std::max(ModelManager::Get<CollegeTech>().CurResearchGroup, 1),
          .CityName = ModelManager::Get<UserInfo>().UserName,
          .OwnerId = ModelManager::Get<UserInfo>().UserId,
          .InBirthShield = city.InBirthShield,
          .InWarShield = city.InWarShield,
          .ExpirationTime = city.ShieldExpirationTime,
          .LeagueId = isInLeague ? league.LeagueId : 0,
          .LeagueName = isInLeague ? CLientCoreModelManager::Get<ClientCoreUserModel>()->ShortName : std::string(),
          .LeagueIcon = isInLeague ? ToCore(league.Icon.GenPb()) : ClientCorePbLeagueIcon()};
}

}  // namespace

void world_input::OnOBServerLogin() { SeaView::NcOBServerLogin(); }

// The server describes the area around the camera only after the player has arrived, which can take a while; his own
// city need not wait for that. The area's word replaces this record when it comes.
void world_input::OnEnterWorld() {
  if (SceneManager::World().IsGuideWolde() || ModelManager::Get<UserCity>().IsWandering) return;
  const ClientCorePbAoiCity record = OwnCityRecord();
  if (!WorldModel().GetObj(record.AoiId)) WorldModel().RefreshCity(record);
}

void world_input::OnOBServerMove(const WorldEvents::EAOBServerMove& event) {
  Msg::NcOBServerMove request({.Pos = ToWire(event.pos)});
  for (const int areaId : event.SyncingTiles) {
    if (const auto version = ElementAt(*event.GridVersions, areaId)) {
      request.AreaId.push_back(areaId);
      request.AreaVersion.push_back(*version);
    } else {
      Log::Error("There is no area {0} to observe.", areaId);
    }
  }
  SeaView::NcOBServerMove(request);
}

void WorldActionManager::On(const Msg::NsAoiGridInfo& message) {
  SceneManager::World().Observer().RefreshAoiGridInfo(message.AOIXLenght, message.AOIYLenght, message.GridLenght,
                                                      message.XLenght, message.YLenght);
  InitMarch(message);
  SeaView::NcReqMarchInfo();
}

void WorldActionManager::On(const Msg::NsAoiInfo& message) {
  if (SceneManager::World().IsGuideWolde()) return;
  SceneManager::World().Observer().UpdateAreaVersion(message.AreaId, message.AreaVersion);
  const auto arrivals = MakeRef<Arrivals>(ArrivalsOf(message));

  std::unordered_set<int64_t> named(message.EmptyCells.begin(), message.EmptyCells.end());
  named.insert(message.RemoveArmy.begin(), message.RemoveArmy.end());
  for (const Arrival& arrival : *arrivals) named.insert(arrival.Id);
  DropWaiting(named);

  for (const int64_t marchId : message.RemoveArmy) {
    if (!IsOwnMarch(marchId)) WorldModel().RemoveArmy(marchId, false);
  }
  for (const int64_t cellId : message.EmptyCells) WorldModel().removeCells(cellId);

  AppStatic<RunningUpdates>().Waiting.emplace_back(arrivals);
  StartRoutine(WorldModel().WhileLoggedIn(), UpdateAOI(arrivals));
}

void WorldActionManager::On(const Msg::NsArmysInfo& message) {
  // These stay on the sea; only the subscription ends.
  for (const int64_t marchId : message.RemoveArmys) {
    if (IsOwnMarch(marchId)) continue;
    Log::Warning("NsArmysInfo RemoveArmys armyId[{0}].", marchId);
    WorldModel().RemoveArmy(marchId, true);
  }
  AddFollowedArmies(message.Armys, true, "NsArmysInfo AddArmys armyId[{0}].");
  AddFollowedArmies(message.ReCallArmys, false, "NsArmysInfo ReCallArmys armyId[{0}].");
}

void WorldActionManager::On(const Msg::NsAoiShieldUpdate& message) {
  WorldModel().AoiShieldUpdate(message.AoiId, message.InBirthShield, message.InWarShield, message.ExpirationTime);
  // A city that is still waiting must not bring its old shield along.
  ForEachRunningUpdate([&message](Arrivals& waiting) {
    for (Arrival& arrival : waiting) {
      auto* city = std::get_if<ClientCorePbAoiCity>(&arrival.Record);
      if (!city || city->AoiId != message.AoiId) continue;
      city->InBirthShield = message.InBirthShield;
      city->InWarShield = message.InWarShield;
      city->ExpirationTime = message.ExpirationTime;
    }
  });
}

}  // namespace velmora
