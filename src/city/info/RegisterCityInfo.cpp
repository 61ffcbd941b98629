/*
 * Adds the controllers of the building detail forms to the registry that FormControllers()
 * returns; a new form of this folder needs its own Add call here.
 */
#include "city/info/RegisterCityInfo.h"

#include "city/info/AggregationBinFormController.h"
#include "city/info/CityMoreInfoFormController.h"
#include "city/info/CitySimpleBuildingFormController.h"
#include "city/info/CityStoreFormController.h"
#include "city/info/SLGResourceProduceFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityInfo() {
  auto& forms = FormControllers();
  forms.Add<AggregationBinFormController>();
  forms.Add<CityMoreInfoFormController>();
  forms.Add<CitySimpleBuildingFormController>();
  forms.Add<CityStoreFormController>();
  forms.Add<SLGResourceProduceFormController>();
}

}  // namespace velmora
