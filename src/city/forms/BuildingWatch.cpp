/*
 * Ties an open form to the upgrades of its building through two subscriptions, which last as long
 * as the form's WhileOpen scope.
 */
#include "city/forms/BuildingWatch.h"

#include "base/Log.h"
#include "core/world/events/WorldEvents.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "ui/UIFormController.h"

namespace velmora {

void WatchBuilding(UGuiFormController& form, Msg::EBuildingType type, CloseOnQueue closeOn, const Action& refresh) {
  using LevelUp = WorldEvents::EABuildingLevelUp;
  // `type` and `refresh` are captured by value because the parameters end with this call, while
  // the handler runs later.
  form.WhileOpen().Subscribe<LevelUp>(&form, [&form, type, refresh](const LevelUp& event) {
    const bool isThisBuilding = event.Type == EnumValue(type);
    // Returning here keeps `refresh` from running on a form that was just closed.
    if (isThisBuilding && event.Immediate) return form.Close();
    Log::Warning("OnBuildingLevelUpComplete evt.Type = {0}.", event.Type);
    if (isThisBuilding) refresh();
  });
  form.WhileOpen().Subscribe<UserCity::EABuildingInQueue>(&form, [&form, type, closeOn] {
    // The handler takes no building from the event, so for ThisBuilding it asks the model whether
    // this one is upgrading.
    if (closeOn == CloseOnQueue::AnyBuilding || ModelManager::Get<UserCity>().IsBuildingUpgrading(type)) form.Close();
  });
}

}  // namespace velmora
