/*
 * Adds the controllers of the durability, fire, rebirth, reimbursement and defence room forms to
 * the registry that FormControllers returns. A further defence form needs its own line and include
 * here.
 */
#include "city/defense/RegisterCityDefense.h"

#include "city/defense/DefenseDurableFormController.h"
#include "city/defense/DefensePutOutFireFormController.h"
#include "city/defense/DefenseRebirthFormController.h"
#include "city/defense/DefenseReimburseReceiveFormController.h"
#include "city/defense/DefenseRoomFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityDefense() {
  auto& forms = FormControllers();
  forms.Add<DefenseDurableFormController>();
  forms.Add<DefensePutOutFireFormController>();
  forms.Add<DefenseRebirthFormController>();
  forms.Add<DefenseReimburseReceiveFormController>();
  forms.Add<DefenseRoomFormController>();
}

}  // namespace velmora
