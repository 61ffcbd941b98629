#pragma once

namespace velmora {

// The NPC city that the forms NpcCityHall and Exchange are opened for, from the city's own form or from a building of
// the city.
struct CityInfoParameters {
  int CityId = 0;
  // The player only looks at the city, with no fleet inside, and may not trade.
  bool ViewOnlyStatus = false;
};

}  // namespace velmora
