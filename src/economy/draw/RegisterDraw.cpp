#include "economy/draw/RegisterDraw.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterDraw() {}

}  // namespace velmora
