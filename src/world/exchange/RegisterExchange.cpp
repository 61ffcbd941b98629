/*
 * Adds the exchange's two form controllers to the form registry. A separate call subscribes a
 * handler that opens the exchange form when an Exchange building is used.
 */
#include "world/exchange/RegisterExchange.h"

#include "models/explore/CityManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/world/Exchange.h"
#include "world/exchange/ExchangeFormController.h"
#include "world/exchange/GoodsFormController.h"

namespace velmora {
namespace {

void OnUseBuilding(const CityManager::EAUseBuilding& used) {
  // The event's Opened value travels on as the form's user data.
  if (used.Type == City::Building::BuildingType::Exchange) UIExtension::OpenUIForm(UIFormId::Exchange, used.Opened);
}

}  // namespace

void RegisterExchange() {
  FormControllers().Add<ExchangeFormController>();
  FormControllers().Add<GoodsFormController>();
}

void StartExchange() { CityManager::EAUseBuilding::Subscribe(&OnUseBuilding); }

}  // namespace velmora
