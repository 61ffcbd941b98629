#include "social/replay/RegisterReplay.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterReplay() {}

}  // namespace velmora
