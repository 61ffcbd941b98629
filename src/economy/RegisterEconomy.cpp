/*
 * Adds the controller of this folder's payment form to the form registry.
 */
#include "economy/RegisterEconomy.h"

#include "economy/ConfirmCostSlgPropFormController.h"

namespace velmora {

void RegisterEconomy() { FormControllers().Add<ConfirmCostSlgPropFormController>(); }

}  // namespace velmora
