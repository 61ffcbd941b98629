#include "city/support/RegisterCitySupport.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterCitySupport() {}

}  // namespace velmora
