#include "panels/RegisterPanels.h"

#include "panels/items/CommonItemTipsFormController.h"
#include "panels/league/LegionLatencyFormController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"

namespace velmora {

void RegisterPanels() {
  auto& forms = FormControllers();
  forms.Add<ConfirmChangeNameFormController>();
  forms.Add<CommonItemTipsFormController>();
  forms.Add<LegionLatencyFormController>();
}

}  // namespace velmora
