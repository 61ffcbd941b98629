/*
 * Adds the quick purchase form to the shared registry of form controllers.
 */
#include "economy/quickbuy/RegisterQuickBuy.h"

#include "economy/quickbuy/QuickBuyFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterQuickBuy() { FormControllers().Add<QuickBuyFormController>(); }

}  // namespace velmora
