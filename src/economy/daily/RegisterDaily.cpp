#include "economy/daily/RegisterDaily.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterDaily() {}

}  // namespace velmora
