// The alliance: its main screen, members, rights, board, help, gifts, shop and challenges.
#include "social/alliance/RegisterAlliance.h"

#include "social/alliance/LeagueMainFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAlliance() {
  auto& forms = FormControllers();
  forms.Add<LeagueMainFormController>();
}

}  // namespace velmora
