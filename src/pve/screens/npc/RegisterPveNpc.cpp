/*
 * Hands six panel controllers to the registry behind FormControllers(), by type alone, with no
 * form id or instance passed.
 */
#include "pve/screens/npc/RegisterPveNpc.h"

#include "pve/screens/npc/PveCollegePanelFormController.h"
#include "pve/screens/npc/PveInteractiveItemFormController.h"
#include "pve/screens/npc/PveInteractivePanelFormController.h"
#include "pve/screens/npc/PveSacrificeItemPanelFormController.h"
#include "pve/screens/npc/PveStorePanelFormController.h"
#include "pve/screens/npc/PveSubmitItemPanelFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

// Add takes the controller's full type as its template argument, so another panel needs its
// include above as well as a line here.
void RegisterPveNpc() {
  FormControllers().Add<PveInteractivePanelFormController>();
  FormControllers().Add<PveInteractiveItemFormController>();
  FormControllers().Add<PveSacrificeItemPanelFormController>();
  FormControllers().Add<PveSubmitItemPanelFormController>();
  FormControllers().Add<PveCollegePanelFormController>();
  FormControllers().Add<PveStorePanelFormController>();
}

}  // namespace velmora
