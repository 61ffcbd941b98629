#include "pve/screens/flow/RegisterPveFlow.h"

#include "pve/screens/flow/InstanceDetailFormController.h"
#include "pve/screens/flow/InstanceHeroSelectFormController.h"
#include "pve/screens/flow/InstanceLoadingFormController.h"
#include "pve/screens/flow/InstanceSelectFormController.h"
#include "pve/screens/flow/PveComposeItemPanelFormController.h"
#include "pve/screens/flow/PveDetailInfoFormController.h"
#include "pve/screens/flow/PveEntityDetailFormController.h"
#include "pve/screens/flow/PveInlayFormController.h"
#include "pve/screens/flow/PveItemBagFormController.h"
#include "pve/screens/flow/PveRouteDetailsFormController.h"
#include "pve/screens/flow/PveScrollBagFormController.h"
#include "pve/screens/flow/PveSettlementFormController.h"
#include "pve/screens/flow/PveSkillDetailFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveFlow() {
  FormControllers().Add<PveDetailInfoFormController>();
  FormControllers().Add<InstanceHeroSelectFormController>();
  FormControllers().Add<InstanceLoadingFormController>();
  FormControllers().Add<PveRouteDetailsFormController>();
  FormControllers().Add<PveSettlementFormController>();
  FormControllers().Add<PveScrollBagFormController>();
  FormControllers().Add<PveSkillDetailFormController>();
  FormControllers().Add<InstanceSelectFormController>();
  FormControllers().Add<InstanceDetailFormController>();
  FormControllers().Add<PveItemBagFormController>();
  FormControllers().Add<PveEntityDetailFormController>();
  FormControllers().Add<PveInlayFormController>();
  FormControllers().Add<PveComposeItemPanelFormController>();
}

}  // namespace velmora
