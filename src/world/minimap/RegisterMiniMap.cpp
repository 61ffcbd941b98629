#include "world/minimap/RegisterMiniMap.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterMiniMap() {}

}  // namespace velmora
