/*
 * Adds the three form controllers for moving the city and for the list of territories to the
 * shared FormControllers registry in one call.
 */
#include "world/movecity/RegisterMoveCity.h"

#include "ui/UIFormController.h"
#include "world/movecity/ManorsDetailFormController.h"
#include "world/movecity/MoveCityConfirmFormController.h"
#include "world/movecity/MoveCityFormController.h"

namespace velmora {

void RegisterMoveCity() {
  FormControllers().Add<ManorsDetailFormController>();
  FormControllers().Add<MoveCityFormController>();
  FormControllers().Add<MoveCityConfirmFormController>();
}

}  // namespace velmora
