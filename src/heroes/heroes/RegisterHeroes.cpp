/*
 * Makes the hero forms available and links the server's hero reveal to its form. RegisterHeroes
 * adds the controller types to the shared registry; StartHeroes then subscribes a handler that
 * turns each EAShowHeroes event into an opening of the HeroGet form, with the event's heroes as
 * its user data.
 */
#include "heroes/heroes/RegisterHeroes.h"

#include "heroes/heroes/GuideHeroGetFormController.h"
#include "heroes/heroes/GuideHeroTrainFormController.h"
#include "heroes/heroes/HeroDetailsFormController.h"
#include "heroes/heroes/HeroGetFormController.h"
#include "heroes/heroes/HeroIntensifyFormController.h"
#include "heroes/heroes/HeroListFormController.h"
#include "heroes/heroes/HeroTrainFormController.h"
#include "models/heroes/UserHeros.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

void OnShowHeroes(const UserHeros::EAShowHeroes& shown) { UIExtension::OpenUIForm(UIFormId::HeroGet, shown.Heroes); }

}  // namespace

void RegisterHeroes() {
  FormControllers().Add<HeroListFormController>();
  FormControllers().Add<HeroDetailsFormController>();
  FormControllers().Add<HeroGetFormController>();
  FormControllers().Add<HeroIntensifyFormController>();
  FormControllers().Add<HeroTrainFormController>();
  FormControllers().Add<GuideHeroGetFormController>();
  FormControllers().Add<GuideHeroTrainFormController>();
}

// Kept apart from RegisterHeroes, which needs no event bus. Nothing here ends the subscription.
void StartHeroes() { UserHeros::EAShowHeroes::Subscribe(&OnShowHeroes); }

}  // namespace velmora
