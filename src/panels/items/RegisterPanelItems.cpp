/*
 * Adds the item tip's controller to the registry returned by FormControllers().
 */
#include "panels/items/RegisterPanelItems.h"

#include "panels/items/CommonItemTipsFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPanelItems() { FormControllers().Add<CommonItemTipsFormController>(); }

}  // namespace velmora
