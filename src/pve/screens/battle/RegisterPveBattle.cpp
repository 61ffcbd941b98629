#include "pve/screens/battle/RegisterPveBattle.h"

#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveBattle() { FormControllers().Add<PveBattleFormController>(); }

}  // namespace velmora
