#include "world/support/RegisterWorldSupport.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterWorldSupport() {}

}  // namespace velmora
