#include "pve/screens/flow/RegisterPveFlow.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveFlow() {}

}  // namespace velmora
