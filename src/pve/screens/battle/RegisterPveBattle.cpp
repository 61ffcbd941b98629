#include "pve/screens/battle/RegisterPveBattle.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterPveBattle() {}

}  // namespace velmora
