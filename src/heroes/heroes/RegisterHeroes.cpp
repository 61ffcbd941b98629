#include "heroes/heroes/RegisterHeroes.h"

#include "heroes/heroes/GuideHeroGetFormController.h"
#include "heroes/heroes/GuideHeroTrainFormController.h"
#include "heroes/heroes/HeroDetailsFormController.h"
#include "heroes/heroes/HeroGetFormController.h"
#include "heroes/heroes/HeroIntensifyFormController.h"
#include "heroes/heroes/HeroListFormController.h"
#include "heroes/heroes/HeroTrainFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterHeroes() {
  FormControllers().Add<HeroListFormController>();
  FormControllers().Add<HeroDetailsFormController>();
  FormControllers().Add<HeroGetFormController>();
  FormControllers().Add<HeroIntensifyFormController>();
  FormControllers().Add<HeroTrainFormController>();
  FormControllers().Add<GuideHeroGetFormController>();
  FormControllers().Add<GuideHeroTrainFormController>();
}

}  // namespace velmora
