#include "panels/RegisterPanels.h"

#include "panels/items/CommonItemTipsFormController.h"

namespace velmora {

void RegisterPanels() {
  auto& forms = FormControllers();
  forms.Add<CommonItemTipsFormController>();
}

}  // namespace velmora
