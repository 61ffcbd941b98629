#include "panels/RegisterPanels.h"

#include "panels/items/CommonItemTipsFormController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"

namespace velmora {

void RegisterPanels() {
  auto& forms = FormControllers();
  forms.Add<ConfirmChangeNameFormController>();
  forms.Add<CommonItemTipsFormController>();
}

}  // namespace velmora
