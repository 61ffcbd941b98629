/*
 * Keeps one list of cities, built from the Npccity table, and lays the server's discoveries and
 * buildings over it. Each summary is written to two places, the city in this list and its
 * counterpart in WorldNpcCityModel, so that both show the same state. The list is filled at init,
 * reset in place between players and emptied only on destroy.
 */
#include "models/explore/CityManager.h"

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "core/world/events/NpcCityEvents.h"
#include "core/world/scene/NpcCity.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "messages/Explore.h"
#include "models/RequestLayer.h"
#include "models/explore/CityScreenParams.h"
#include "models/explore/ForceManager.h"

namespace velmora {
namespace {

using namespace Msg::Explore;
using BuildingType = City::Building::BuildingType;

std::vector<City>& CityList() { return AppStatic<std::vector<City>>(); }

void LogUnknownCity(int cityId) { Log::Error("Can't find city[{0}] when syncing.", cityId); }

void Apply(Ptr<WorldNpcCityModel::ClientCoreNpcCity> city, const PbCitySummary& summary) {
  // Each copy is looked up and checked by itself: if one is missing, that is logged and the other
  // is still updated.
  if (!city) return LogUnknownCity(summary.Id);
  city->SetVisible(summary.Visible);
  city->UpdateBuildingId(summary.Buildings);
}

void Sync(const PbCitySummary& summary) {
  Apply(CityManager::GetCity(summary.Id).Get(), summary);
  Apply(WorldNpcCityModel::GetCity(summary.Id), summary);
}

template <class Message>
void SyncDetail(const Message& message) {
  // The order matters: City must be known to be there before its Summary is read. If either is
  // missing, nothing is synced.
  if (HasRecord(message, message.City) && HasRecord(message, message.City->Summary)) Sync(*message.City->Summary);
}

}  // namespace

// Gives the first match in the order of Buildings(), or null when the city has none of that type.
Ptr<const City::Building> City::BuildingOfType(Building::BuildingType type) const {
  for (const auto& [position, building] : Buildings()) {
    if (building.Type == type) return &building;
  }
  return nullptr;
}

void CityManager::OnInit() {
  // Comes before the base class's init, so that the cities are there by the time it runs.
  LoadCitys();
  ServerModel::OnInit();
}

// What one player has discovered must not show for the next.
void CityManager::OnClear() {
  for (City& city : CityList()) {
    // Overwrites the city where it stands, so the list keeps its size and order. A city whose row
    // is not found keeps its state.
    if (const auto row = TableMgr::FindDataRow<DRNpccity>(city.Id)) city = City(*row);
  }
}

void CityManager::OnDestroy() { CityList().clear(); }

void CityManager::LoadCitys() {
  // A second load would list each city twice and add its forces again.
  if (!CityList().empty()) return;
  for (const DRNpccity& row : TableMgr::Rows<DRNpccity>()) {
    CityList().emplace_back(row);
    ForceManager::AddForce(row.Id, row.Power1, row.Power1Percent, row.Power2, row.Power2Percent, row.OwnPercent);
  }
  NpcCityListUpdateEvent::Fire();
}

const std::vector<City>& CityManager::Citys() { return CityList(); }

Ptr<City> CityManager::GetCity(int cityId) {
  // Points into the list itself, so the result must not be kept past OnDestroy, which empties it.
  return FindIf(CityList(), [cityId](const City& city) { return city.Id == cityId; });
}

std::string CityManager::CityName(int cityId) {
  const auto city = GetCity(cityId);
  return city ? city->Name : "";
}

void CityManager::EnterCity(int cityId) { SendRequest(NcSyncCityDetail({.City = cityId})); }

void CityManager::InvokeBuildingFunction(int cityId, int position) {
  const auto city = GetCity(cityId);
  const auto building = city ? city->BuildingAtPosition(position) : nullptr;
  if (!building) return;
  // Both forms are the city's own: the player trades only while the visit to this city has a fleet inside.
  const OpenCityParameters visit = NpcCity::GetCityInfo();
  // Trading needs all three: the city scene is open, the visit is to this very city, and the visit
  // itself is not view-only. During a visit to city 5, a building of city 7 opens for viewing
  // only.
  const CityInfoParameters opened{.CityId = cityId,
                                  .ViewOnlyStatus = SceneManager::SceneType() != GameSceneType::NpcCity ||
                                                    visit.CityId != cityId || visit.ViewOnlyStatus};
  EAUseBuilding::FireNow(building->Type, opened);
}

float CityManager::SpeedToCity(int cityId) {
  return ForceManager::HasShareOnCity(cityId) ? SpeedToInvestedCity : SpeedToNonInvestedCity;
}

void CityManager::On(const NsSyncExploration& message) {
  for (const PbCitySummary& summary : message.Citys) Sync(summary);
  NpcCityListUpdateEvent::Fire();
}

// Unlike the push below, this raises no list event.
void CityManager::On(const NsSyncCityDetail& message) { SyncDetail(message); }

void CityManager::On(const NsCityChangedPush& message) {
  SyncDetail(message);
  NpcCityListUpdateEvent::Fire();
}

void CityManager::On(const NsFirstDiscoveredTheCity& message) {
  const auto city = GetCity(message.City);
  // A city unknown to this list ends here, with neither the world's copy changed nor the event
  // raised.
  if (!city) return LogUnknownCity(message.City);
  city->SetVisible(message.Visible);
  // The world's copy may be absent; the discovery is still announced.
  if (const auto coreCity = WorldNpcCityModel::GetCity(message.City)) coreCity->SetVisible(message.Visible);
  FirstDiscoveredCityEvent::Fire(message.City);
}

void CityManager::NcCheckIfTheCityWasFirstDiscovered(int32_t city) {
  // The full name is needed: inside this method the short one would find the method itself rather
  // than the message type.
  SendRequest(Msg::Explore::NcCheckIfTheCityWasFirstDiscovered({.City = city}));
}

}  // namespace velmora
