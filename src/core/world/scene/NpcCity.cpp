/*
 * Keeps the parameters of the latest visit in app-wide storage, so that SceneManager can return to
 * the same city after a dungeon.
 */
#include "core/world/scene/NpcCity.h"

#include "base/AppStatic.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/WorldNpcCityModel.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"

namespace velmora {
namespace {

struct LastVisit {
  OpenCityParameters CityInfo;
};

}  // namespace

OpenCityParameters NpcCity::GetCityInfo() { return AppStatic<LastVisit>().CityInfo; }

void NpcCity::Enter(const UserData& parameters) {
  // Entered without an OpenCityParameters, it repeats the last visit; either way the result
  // becomes what GetCityInfo returns next.
  const OpenCityParameters info = parameters.GetOr(GetCityInfo());
  AppStatic<LastVisit>().CityInfo = info;
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(true);
  WorldEvents::EAOpenNpcCityUI::Fire(info);
  // Leaving then finds the camera over the city.
  if (const auto city = WorldNpcCityModel::GetCity(info.CityId)) {
    SceneManager::World().Camera().SetLookAtCell(city->Location, false);
  }
}

void NpcCity::Leave() { WorldEvents::EACloseNpvCityUI::Fire(); }

}  // namespace velmora
