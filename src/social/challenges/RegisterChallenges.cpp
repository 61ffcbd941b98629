#include "social/challenges/RegisterChallenges.h"

#include "social/challenges/LeagueGiftFormController.h"
#include "social/challenges/LeagueShopManagerFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterChallenges() {
  auto& forms = FormControllers();
  forms.Add<LeagueGiftFormController>();
  forms.Add<LeagueGiftBoxListFormController>();
  forms.Add<LeagueShopManagerFormController>();
}

}  // namespace velmora
