#pragma once

#include <string>
#include <vector>

#include "core/world/model/WorldNpcCityModel.h"
#include "models/ServerModel.h"
#include "models/explore/CityScreenParams.h"

namespace velmora {

// An NPC city as the screens know it.
class City : public WorldNpcCityModel::ClientCoreNpcCity {
 public:
  using ClientCoreNpcCity::ClientCoreNpcCity;

  // The one at the lowest position.
  Ptr<const Building> BuildingOfType(Building::BuildingType type) const;
};

struct FirstDiscoveredCityEvent : HotfixGameEventArgs<FirstDiscoveredCityEvent> {
  int CityId = 0;
};

// The NPC cities, with how far each has been revealed to the player. It keeps the core's copies, from which the sea is
// drawn, in step.
class CityManager : public ServerModel<CityManager> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcCheckIfTheCityWasFirstDiscovered(int32_t city);

  static constexpr float SpeedToInvestedCity = 10;
  static constexpr float SpeedToNonInvestedCity = 8;
  static constexpr float SpeedToExplore = 5;
  static constexpr float SpeedToAttack = 4;

  // The player has tapped a building of a city: its form is to open for this city.
  struct EAUseBuilding : HotfixGameEventArgs<EAUseBuilding> {
    City::Building::BuildingType Type{};
    CityInfoParameters Opened;
  };

  // Builds the list from the table, unless it is there already.
  static void LoadCitys();
  static const std::vector<City>& Citys();
  static Ptr<City> GetCity(int cityId);
  // Empty for a city that the client does not know, which a form then leaves blank.
  static std::string CityName(int cityId);

  // Asks the server for the city's detail.
  static void EnterCity(int cityId);
  // Has the form of the building at this position of the city's layout opened, for trading when the player's visit to
  // this city has a fleet inside and for a look otherwise.
  static void InvokeBuildingFunction(int cityId, int position);

  static float SpeedToCity(int cityId);
  static float SpeedToGrid(Vector2Int /*cell*/) { return SpeedToExplore; }

  using Handles = Messages<Msg::Explore::NsSyncExploration, Msg::Explore::NsSyncCityDetail,
                           Msg::Explore::NsCityChangedPush, Msg::Explore::NsFirstDiscoveredTheCity>;
  void On(const Msg::Explore::NsSyncExploration& message);
  void On(const Msg::Explore::NsSyncCityDetail& message);
  void On(const Msg::Explore::NsCityChangedPush& message);
  void On(const Msg::Explore::NsFirstDiscoveredTheCity& message);

 protected:
  void OnInit() override;
  void OnClear() override;
  void OnDestroy() override;
};

}  // namespace velmora
