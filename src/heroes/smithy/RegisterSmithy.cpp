#include "heroes/smithy/RegisterSmithy.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterSmithy() {}

}  // namespace velmora
