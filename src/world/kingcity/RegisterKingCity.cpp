#include "world/kingcity/RegisterKingCity.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterKingCity() {}

}  // namespace velmora
