#include "world/support/RegisterWorldSupport.h"

#include "ui/UIFormController.h"
#include "world/support/ReinforeLeagueInfoFormController.h"

namespace velmora {

void RegisterWorldSupport() { FormControllers().Add<ReinforeLeagueInfoFormController>(); }

}  // namespace velmora
