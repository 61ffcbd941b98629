#include "pve/screens/npc/RegisterPveNpc.h"

#include "pve/screens/npc/PveCollegePanelFormController.h"
#include "pve/screens/npc/PveInteractiveItemFormController.h"
#include "pve/screens/npc/PveInteractivePanelFormController.h"
#include "pve/screens/npc/PveItemRequestPanels.h"
#include "pve/screens/npc/PveStorePanelFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveNpc() {
  FormControllers().Add<PveInteractivePanelFormController>();
  FormControllers().Add<PveInteractiveItemFormController>();
  FormControllers().Add<PveSacrificeItemPanelFormController>();
  FormControllers().Add<PveSubmitItemPanelFormController>();
  FormControllers().Add<PveCollegePanelFormController>();
  FormControllers().Add<PveStorePanelFormController>();
}

}  // namespace velmora
