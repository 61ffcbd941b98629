/*
 * Adds the city hall's form controller to the shared set of form controllers.
 */
#include "city/hall/RegisterCityHall.h"

#include "city/hall/CityHallFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityHall() { FormControllers().Add<CityHallFormController>(); }

}  // namespace velmora
