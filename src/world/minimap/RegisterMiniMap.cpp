#include "world/minimap/RegisterMiniMap.h"

#include "ui/UIFormController.h"
#include "world/minimap/CruiseLinerFormController.h"
#include "world/minimap/MiniMapFormController.h"

namespace velmora {

void RegisterMiniMap() {
  FormControllers().Add<MiniMapFormController>();
  FormControllers().Add<CruiseLinerFormController>();
}

}  // namespace velmora
