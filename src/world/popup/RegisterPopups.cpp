/*
 * Adds the controllers of the cell pop-up and of the resource detail to the form controllers.
 */
#include "world/popup/RegisterPopups.h"

#include "world/popup/GridPopupFormController.h"
#include "world/popup/ResourceDetailFormController.h"

namespace velmora {

void RegisterPopups() {
  FormControllers().Add<GridPopupFormController>();
  FormControllers().Add<ResourceDetailFormController>();
}

}  // namespace velmora
