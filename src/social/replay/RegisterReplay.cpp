#include "social/replay/RegisterReplay.h"

#include "social/replay/ReplayBattleFormController.h"
#include "social/replay/ReplaySoldierDetialFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterReplay() {
  auto& forms = FormControllers();
  forms.Add<ReplayBattleFormController>();
  forms.Add<ReplaySoldierDetialFormController>();
}

}  // namespace velmora
