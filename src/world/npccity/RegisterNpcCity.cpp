/*
 * Ties the NPC city forms to the UI and to the game events that open them. RegisterNpcCity adds
 * the form controllers, and StartNpcCity subscribes the two handlers above it. Those handlers open
 * forms by id, so they rely on the controllers having been registered.
 */
#include "world/npccity/RegisterNpcCity.h"

#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/world/Npccity.h"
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
namespace {

void OnUseBuilding(const CityManager::EAUseBuilding& used) {
  // Other building types are ignored here. The event's Opened value becomes the form's opening
  // parameters.
  if (used.Type == City::Building::BuildingType::CityHall) UIExtension::OpenUIForm(UIFormId::NpcCityHall, used.Opened);
}

void OnTraded(const NpcExchangeGoodsManager::EATraded& traded) {
  // A discounted trade does not skip the result: the discount form opens the result form with the
  // same data when it closes. A trade without a discount goes straight to the result.
  UIExtension::OpenUIForm(traded.Discounted ? UIFormId::DiscountResult : UIFormId::ExchangeResult, traded.Result);
}

}  // namespace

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

void StartNpcCity() {
  // Both handlers are free functions with no form behind them, so unlike subscriptions made
  // through WhileOpen they do not end when a form closes.
  CityManager::EAUseBuilding::Subscribe(&OnUseBuilding);
  NpcExchangeGoodsManager::EATraded::Subscribe(&OnTraded);
}

}  // namespace velmora
