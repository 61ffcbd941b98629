#include "world/minimap/RegisterMiniMap.h"

#include "ui/UIFormController.h"
#include "world/minimap/MiniMapFormController.h"

namespace velmora {

void RegisterMiniMap() { FormControllers().Add<MiniMapFormController>(); }

}  // namespace velmora
