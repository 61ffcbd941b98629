/*
 * Adds the controllers of the king city's forms to the shared registry, one call per class. Add
 * gets nothing but the type, with no id or name beside it, so whatever links a controller to its
 * form has to follow from the class. A new form of the king city needs both its header and its own
 * line here.
 */
#include "world/kingcity/RegisterKingCity.h"

#include "ui/UIFormController.h"
#include "world/kingcity/KingCityGreatKingFormController.h"
#include "world/kingcity/KingCityInfoFormController.h"
#include "world/kingcity/KingCityNoticeFormController.h"
#include "world/kingcity/KingCityPardonFormController.h"
#include "world/kingcity/KingCityRankFormController.h"
#include "world/kingcity/KingCityRewardFormController.h"
#include "world/kingcity/KingCityRewardListFormController.h"
#include "world/kingcity/KingCityStrengthenFormController.h"
#include "world/kingcity/KingCityStrengthenListFormController.h"

namespace velmora {

void RegisterKingCity() {
  FormControllers().Add<KingCityInfoFormController>();
  FormControllers().Add<KingCityRankFormController>();
  FormControllers().Add<KingCityNoticeFormController>();
  FormControllers().Add<KingCityRewardFormController>();
  FormControllers().Add<KingCityRewardListFormController>();
  FormControllers().Add<KingCityStrengthenFormController>();
  FormControllers().Add<KingCityStrengthenListFormController>();
  FormControllers().Add<KingCityGreatKingFormController>();
  FormControllers().Add<KingCityPardonFormController>();
}

}  // namespace velmora
