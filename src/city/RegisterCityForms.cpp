/*
 * Adds five city form controllers to the registry that FormControllers returns. It takes that
 * registry by reference, so the additions stay after the call and join what other modules add.
 */
#include "city/RegisterCityForms.h"

#include "city/info/AggregationBinFormController.h"
#include "city/info/CityMoreInfoFormController.h"
#include "city/info/CitySimpleBuildingFormController.h"
#include "city/info/CityStoreFormController.h"
#include "city/info/SLGResourceProduceFormController.h"

namespace velmora {

void RegisterCityForms() {
  auto& forms = FormControllers();
  forms.Add<CityMoreInfoFormController>();
  forms.Add<CitySimpleBuildingFormController>();
  forms.Add<CityStoreFormController>();
  forms.Add<SLGResourceProduceFormController>();
  forms.Add<AggregationBinFormController>();
}

}  // namespace velmora
