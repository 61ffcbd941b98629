#include "city/support/RegisterCitySupport.h"

#include "city/support/ReinforeRoomFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCitySupport() { FormControllers().Add<ReinforeRoomFormController>(); }

}  // namespace velmora
