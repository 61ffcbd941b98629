/*
 * Adds ConfirmChangeNameFormController to the registry that FormControllers gives; nothing else
 * happens here.
 */
#include "panels/rename/RegisterPanelRename.h"

#include "panels/rename/ConfirmChangeNameFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPanelRename() { FormControllers().Add<ConfirmChangeNameFormController>(); }

}  // namespace velmora
