#include "world/movecity/RegisterMoveCity.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterMoveCity() {}

}  // namespace velmora
