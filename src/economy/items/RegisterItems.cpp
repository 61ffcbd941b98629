#include "economy/items/RegisterItems.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterItems() {}

}  // namespace velmora
