#include "world/npccity/RegisterNpcCity.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterNpcCity() {}

}  // namespace velmora
