/*
 * Adds the speed-up dialog's controller to the form registry.
 */
#include "economy/speedup/RegisterSpeedUp.h"

#include "economy/speedup/SpeedUpCommonFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterSpeedUp() { FormControllers().Add<SpeedUpCommonFormController>(); }

}  // namespace velmora
