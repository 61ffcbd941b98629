#include "heroes/staff/RegisterStaff.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterStaff() {}

}  // namespace velmora
