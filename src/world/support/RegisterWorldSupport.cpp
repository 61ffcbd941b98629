#include "world/support/RegisterWorldSupport.h"

#include "ui/UIFormController.h"
#include "world/support/ReinforeLeagueInfoFormController.h"
#include "world/support/ReinforeRecallFormController.h"

namespace velmora {

void RegisterWorldSupport() {
  FormControllers().Add<ReinforeLeagueInfoFormController>();
  FormControllers().Add<ReinforeRecallFormController>();
}

}  // namespace velmora
