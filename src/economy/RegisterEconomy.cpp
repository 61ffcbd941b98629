#include "economy/RegisterEconomy.h"

#include "economy/ConfirmCostSlgPropFormController.h"
#include "economy/speedup/SpeedUpCommonFormController.h"

namespace velmora {

void RegisterEconomy() {
  auto& forms = FormControllers();
  forms.Add<ConfirmCostSlgPropFormController>();
  forms.Add<SpeedUpCommonFormController>();
}

}  // namespace velmora
