#pragma once

#include "core/framework/GameEventArgs.h"

namespace velmora {

struct OpenCityParameters {
  int CityId = 0;
  // The player only looks at the city and has no fleet in it.
  bool ViewOnlyStatus = false;
};

struct NpcCityListUpdateEvent : GameEventArgs<NpcCityListUpdateEvent> {};
struct NpcCityForceUpdateEvent : GameEventArgs<NpcCityForceUpdateEvent> {
  int City = 0;
};
struct NpcCityInventoryUpdateEvent : GameEventArgs<NpcCityInventoryUpdateEvent> {};

}  // namespace velmora
