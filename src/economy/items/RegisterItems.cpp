/*
 * Hands the controller types of the item forms to the registry that FormControllers returns, taken
 * by reference so that the additions stay in it.
 */
#include "economy/items/RegisterItems.h"

#include "economy/items/SLGBagFormController.h"
#include "economy/items/ShopFormController.h"
#include "economy/items/ShowRewardsFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterItems() {
  auto& forms = FormControllers();
  forms.Add<SLGBagFormController>();
  forms.Add<ShopFormController>();
  forms.Add<ShowRewardsFormController>();
}

}  // namespace velmora
