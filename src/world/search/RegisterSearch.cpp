/*
 * Adds the four search forms to the form controllers in one call, so a new form of this folder
 * needs its own line here.
 */
#include "world/search/RegisterSearch.h"

#include "world/search/MapPosSearchFormController.h"
#include "world/search/MapSignInsertFormController.h"
#include "world/search/MapSignListFormController.h"
#include "world/search/WorldTargetSearchFormController.h"

namespace velmora {

void RegisterSearch() {
  FormControllers().Add<MapPosSearchFormController>();
  FormControllers().Add<MapSignInsertFormController>();
  FormControllers().Add<MapSignListFormController>();
  FormControllers().Add<WorldTargetSearchFormController>();
}

}  // namespace velmora
