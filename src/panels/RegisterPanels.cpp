#include "panels/RegisterPanels.h"

#include "engine/prefab/TemplateComponents.h"
#include "panels/heroes/LongTimeClickCard.h"
#include "panels/items/CommonItemTipsFormController.h"
#include "panels/league/LegionLatencyFormController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"

namespace velmora {

void RegisterPanels() {
  TemplateComponents::Instance().Add<LongTimeClickCard>("LongTimeClickCard");

  auto& forms = FormControllers();
  forms.Add<ConfirmChangeNameFormController>();
  forms.Add<CommonItemTipsFormController>();
  forms.Add<LegionLatencyFormController>();
}

}  // namespace velmora
