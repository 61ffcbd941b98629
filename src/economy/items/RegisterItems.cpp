#include "economy/items/RegisterItems.h"

#include "economy/items/SLGBagFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterItems() {
  auto& forms = FormControllers();
  forms.Add<SLGBagFormController>();
}

}  // namespace velmora
