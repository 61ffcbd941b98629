/*
 * Adds the city buff form's controller to the registry of form controllers.
 */
#include "city/buffs/RegisterCityBuffs.h"

#include "city/buffs/MainCityBuffFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityBuffs() { FormControllers().Add<MainCityBuffFormController>(); }

}  // namespace velmora
