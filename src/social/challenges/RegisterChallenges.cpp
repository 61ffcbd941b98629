/*
 * Adds the controllers for the alliance's gifts, chest, goods list and monster challenge to the
 * shared form registry.
 */
#include "social/challenges/RegisterChallenges.h"

#include "social/challenges/LeagueGiftBoxListFormController.h"
#include "social/challenges/LeagueGiftFormController.h"
#include "social/challenges/LeagueShopManagerFormController.h"
#include "social/challenges/UILeagueMonsterFightFormController.h"
#include "social/challenges/UILeagueMonsterFightResultFormController.h"
#include "social/challenges/UILeagueMonsterMainFormController.h"
#include "social/challenges/UILeagueMonsterUnlockFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterChallenges() {
  // The reference matters: the controllers must go into the shared registry, not into a local
  // copy. A new challenge form needs its include above and its own line below.
  auto& forms = FormControllers();
  forms.Add<LeagueGiftFormController>();
  forms.Add<LeagueGiftBoxListFormController>();
  forms.Add<LeagueShopManagerFormController>();
  forms.Add<UILeagueMonsterMainFormController>();
  forms.Add<UILeagueMonsterUnlockFormController>();
  forms.Add<UILeagueMonsterFightFormController>();
  forms.Add<UILeagueMonsterFightResultFormController>();
}

}  // namespace velmora
