/*
 * Adds the controllers of the reinforcement and transport rooms to the registry that
 * FormControllers() returns.
 */
#include "city/support/RegisterCitySupport.h"

#include "city/support/ReinforeRoomFormController.h"
#include "city/support/TransportMainFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCitySupport() {
  FormControllers().Add<ReinforeRoomFormController>();
  FormControllers().Add<TransportMainFormController>();
}

}  // namespace velmora
