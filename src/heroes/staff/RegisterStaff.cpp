#include "heroes/staff/RegisterStaff.h"

#include "heroes/staff/StaffBuildingFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterStaff() { FormControllers().Add<StaffBuildingFormController>(); }

}  // namespace velmora
