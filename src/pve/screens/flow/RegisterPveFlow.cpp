#include "pve/screens/flow/RegisterPveFlow.h"

#include "pve/screens/flow/InstanceHeroSelectFormController.h"
#include "pve/screens/flow/InstanceLoadingFormController.h"
#include "pve/screens/flow/PveDetailInfoFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveFlow() {
  FormControllers().Add<PveDetailInfoFormController>();
  FormControllers().Add<InstanceHeroSelectFormController>();
  FormControllers().Add<InstanceLoadingFormController>();
}

}  // namespace velmora
