/*
 * Adds the main task list to the registry of form controllers.
 */
#include "city/tasks/RegisterCityTasks.h"

#include "city/tasks/BuildingTaskFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityTasks() { FormControllers().Add<BuildingTaskFormController>(); }

}  // namespace velmora
