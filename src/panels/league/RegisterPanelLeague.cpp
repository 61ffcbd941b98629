/*
 * Adds the controller of the rally wait picker to the shared FormControllers registry.
 */
#include "panels/league/RegisterPanelLeague.h"

#include "panels/league/LegionLatencyFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPanelLeague() { FormControllers().Add<LegionLatencyFormController>(); }

}  // namespace velmora
