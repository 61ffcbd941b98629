/*
 * Adds the five form controllers of the fleet screens to the registry that FormControllers()
 * returns, one Add call per controller type, so that one call of the function makes the whole
 * group known.
 */
#include "heroes/staff/RegisterStaff.h"

#include "heroes/staff/ShipListFormController.h"
#include "heroes/staff/StaffBuildingFormController.h"
#include "heroes/staff/StaffFilterFormController.h"
#include "heroes/staff/StaffHeroOperateFormController.h"
#include "heroes/staff/StaffTeamFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterStaff() {
  FormControllers().Add<StaffBuildingFormController>();
  FormControllers().Add<StaffTeamFormController>();
  FormControllers().Add<StaffFilterFormController>();
  FormControllers().Add<StaffHeroOperateFormController>();
  FormControllers().Add<ShipListFormController>();
}

}  // namespace velmora
