#include "economy/activities/RegisterActivities.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterActivities() {}

}  // namespace velmora
