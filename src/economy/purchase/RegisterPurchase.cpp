#include "economy/purchase/RegisterPurchase.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterPurchase() {}

}  // namespace velmora
