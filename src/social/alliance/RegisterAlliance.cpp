#include "social/alliance/RegisterAlliance.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterAlliance() {}

}  // namespace velmora
