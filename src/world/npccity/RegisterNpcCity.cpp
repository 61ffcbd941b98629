#include "world/npccity/RegisterNpcCity.h"

#include "ui/UIFormController.h"
#include "world/npccity/CancelLeastTradeRouteFormController.h"
#include "world/npccity/DiscountResultFormController.h"
#include "world/npccity/ExchangeResultFormController.h"
#include "world/npccity/FirstDiscoveredCityMaskFormController.h"
#include "world/npccity/InvestFormController.h"
#include "world/npccity/NpcCityDetailFormController.h"
#include "world/npccity/NpcCityFormController.h"
#include "world/npccity/NpcCityHallFormController.h"
#include "world/npccity/NpcCityRecommendFormController.h"
#include "world/npccity/RouteDetailsFormController.h"
#include "world/npccity/TradeRouteFormController.h"

namespace velmora {

void RegisterNpcCity() {
  FormControllers().Add<NpcCityFormController>();
  FormControllers().Add<NpcCityHallFormController>();
  FormControllers().Add<InvestFormController>();
  FormControllers().Add<FirstDiscoveredCityMaskFormController>();
  FormControllers().Add<DiscountResultFormController>();
  FormControllers().Add<ExchangeResultFormController>();
  FormControllers().Add<TradeRouteFormController>();
  FormControllers().Add<CancelLeastTradeRouteFormController>();
  FormControllers().Add<RouteDetailsFormController>();
  FormControllers().Add<NpcCityRecommendFormController>();
  FormControllers().Add<NpcCityDetailFormController>();
}

}  // namespace velmora
