/*
 * Holds the catalogue of trade goods, the stock of each city and the player's trade routes in one
 * application-wide store. The catalogue is built once from the tables, while stock and routes are
 * replaced by what the server sends. Requests only send a message; the store changes when a reply
 * or push reaches one of the handlers. A trade reply also goes to Inventory and Wallet, which take
 * the player's goods and cash from it.
 */
#include "models/explore/NpcExchangeGoodsManager.h"

#include <map>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "core/world/events/NpcCityEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "messages/Explore.h"
#include "messages/TradeKing.h"
#include "models/RequestLayer.h"

namespace velmora {
namespace {

using namespace Msg::Explore;

// Goods survives OnClear, since it comes from the tables; the other two belong to the session.
struct Market {
  std::vector<NpcExchangeGoods> Goods;
  // By city id.
  std::map<int, GoodsAmounts> Inventories;
  std::vector<TradeRoute> Routes;
};

Market& TheMarket() { return AppStatic<Market>(); }

std::vector<PbAsset> ToAssets(const GoodsAmounts& amounts) {
  std::vector<PbAsset> assets;
  for (const auto& [id, count] : amounts) assets.push_back(PbAsset({.Id = id, .Count = count}));
  return assets;
}

// Every stock update ends here. It replaces the city's entire stock, so goods missing from the new
// amounts are no longer offered, and the event follows the write. The event names no city, so
// listeners have to look up their own.
void SetInventory(int cityId, GoodsAmounts amounts) {
  TheMarket().Inventories[cityId] = std::move(amounts);
  NpcCityInventoryUpdateEvent::Fire();
}

// A detail without its summary is logged by the city manager.
void SetInventory(const PbCityDetail& city) {
  if (!city.Summary) return;
  GoodsAmounts amounts;
  for (const PbGoods& goods : city.Goods) amounts[goods.Id] = goods.RetailAmount;
  SetInventory(city.Summary->Id, std::move(amounts));
}

// The three lists are parallel: entry i of each describes route i. They replace all earlier
// routes. With three goods but only two cities, the first two routes are kept and the third is
// logged and skipped.
void SetRoutes(const std::vector<int>& goods, const std::vector<int>& cities, const std::vector<int>& benefits) {
  TheMarket().Routes.clear();
  for (int i = 0; i < CountOf(goods); ++i) {
    if (IsValidIndex(cities, i) && IsValidIndex(benefits, i)) {
      TheMarket().Routes.push_back({goods[i], cities[i], benefits[i]});
    } else {
      Log::Error("The trade route of goods {0} lacks its city or its benefit.", goods[i]);
    }
  }
}

void ShowResult(const NsTrade& trade) {
  ExchangeResult result{.Gain = trade.Gain,
                        .BuyAmount = trade.BuyAmount,
                        .SellAmount = trade.SellAmount,
                        .Interest = trade.Interest,
                        .Cash = trade.Cash,
                        .City = trade.City,
                        .IsMajorShareholder = trade.IsMajorShareholder};
  // An id of 0 means that there is no such route. The route to be replaced is only looked at when
  // there is a better one to take its place.
  if (trade.BetterTradeRouteGoodsId > 0) {
    result.BetterTradeRouteGoods = {trade.BetterTradeRouteGoodsId, trade.BetterTradeRouteGoodsValue};
    if (trade.LeastTradeRouteGoodsId > 0) {
      result.LeastTradeRouteGoods = TradeRoute{trade.LeastTradeRouteGoodsId, trade.LeastTradeRouteGoodsOldCity,
                                               trade.LeastTradeRouteGoodsBenefit};
    }
  }
  // Without a discount OriginalPrice stays 0 in the result, whatever the server sent.
  const bool hasDiscount = trade.IsMajorShareholder && trade.OriginalPrice > 0;
  if (hasDiscount) result.OriginalPrice = trade.OriginalPrice;
  NpcExchangeGoodsManager::EATraded::FireNow(std::move(result), hasDiscount);
}

}  // namespace

void NpcExchangeGoodsManager::OnInit() {
  LoadGoods();
  ServerModel::OnInit();
}

void NpcExchangeGoodsManager::OnClear() {
  TheMarket().Inventories.clear();
  TheMarket().Routes.clear();
}

void NpcExchangeGoodsManager::OnDestroy() { TheMarket().Goods.clear(); }

// Filled goods mark the load as done, so a repeated call returns at once.
void NpcExchangeGoodsManager::LoadGoods() {
  if (!TheMarket().Goods.empty()) return;
  for (const DRNpccity& city : TableMgr::Rows<DRNpccity>()) {
    for (const auto& entry : city.goodsInfo) {
      // Goods listed by several cities are added once, and the first city in table order becomes
      // their home.
      if (entry.Goods == 0 || FindGoods(entry.Goods)) continue;
      const auto row = TableMgr::FindDataRow<DRNpcexchangeitem>(entry.Goods);
      if (!row) {
        Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", entry.Goods);
        continue;
      }
      TheMarket().Goods.emplace_back(*row, city.Id, row->WholesaleSum);
      // Gives the city an empty stock, so that GoodsOfCity finds it before the server has
      // reported; a stock already there is kept.
      TheMarket().Inventories.try_emplace(city.Id);
    }
  }
}

const std::vector<NpcExchangeGoods>& NpcExchangeGoodsManager::AllGoods() { return TheMarket().Goods; }

Ptr<const NpcExchangeGoods> NpcExchangeGoodsManager::FindGoods(int goodsId) {
  return FindIf(AllGoods(), [goodsId](const NpcExchangeGoods& goods) { return goods.ID == goodsId; });
}

// Null when the city has no entry, which differs from an entry with an empty stock. After OnClear
// this holds for every city until its stock arrives.
Ptr<const GoodsAmounts> NpcExchangeGoodsManager::GoodsOfCity(int cityId) {
  return FindValue(std::as_const(TheMarket().Inventories), cityId);
}

// Goods with an amount of 0 still count as long as their entry exists.
bool NpcExchangeGoodsManager::HasGoods(int cityId, int goodsId) {
  const auto inventory = GoodsOfCity(cityId);
  return inventory && inventory->contains(goodsId);
}

const std::vector<TradeRoute>& NpcExchangeGoodsManager::TradeRoutes() { return TheMarket().Routes; }

void NpcExchangeGoodsManager::TradeGoods(int cityId, const GoodsAmounts& buyFromNpc, const GoodsAmounts& sellToNpc) {
  SendRequest(
      NcTrade({.City = cityId, .GoodsBuyFromNpc = ToAssets(buyFromNpc), .GoodsSellToNpc = ToAssets(sellToNpc)}));
}

void NpcExchangeGoodsManager::BuildTradeRoute(int cityId, int goodsId) {
  SendRequest(NcBuildTradeRoute({.City = cityId, .Goods = {goodsId}}));
}

// The stock is updated before the result is shown. A reply that moved no goods in either direction
// updates the stock without a result.
void NpcExchangeGoodsManager::On(const NsTrade& message) {
  SetInventory(message.City, ToGoodsAmounts(message.NpcInventory));
  if (message.BuyAmount > 0 || message.SellAmount > 0) ShowResult(message);
}

void NpcExchangeGoodsManager::On(const NsSyncExploration& message) {
  SetRoutes(message.TradeRouteGoods, message.TradeRouteCitys, message.TradeRouteBenefits);
}

void NpcExchangeGoodsManager::On(const NsBuildTradeRoute& message) {
  SetRoutes(message.Goods, message.Citys, message.Benefits);
}

// Goods and city must both match, as the same goods may have routes to different cities. The event
// fires even if no route was found.
void NpcExchangeGoodsManager::On(const NsCancelTradeRoute& message) {
  std::vector<TradeRoute>& routes = TheMarket().Routes;
  const auto found = std::ranges::find_if(routes, [&](const TradeRoute& route) {
    return route.GoodsId == message.GoodsId && route.CityId == message.City;
  });
  if (found != routes.end()) routes.erase(found);
  CancelTradeRoute::Fire();
}

void NpcExchangeGoodsManager::On(const NsSyncCityDetail& message) { SetInventory(message.City.OrDefault()); }

void NpcExchangeGoodsManager::On(const NsCityChangedPush& message) { SetInventory(message.City.OrDefault()); }

void NpcExchangeGoodsManager::On(const NsRefreshCityGoodsInventory& message) {
  SetInventory(message.City, ToGoodsAmounts(message.NpcInventory));
}

// The message type needs its full qualification here, because inside the class the plain name
// means this method.
void NpcExchangeGoodsManager::NcRefreshCityGoodsInventory(int32_t city) {
  SendRequest(Msg::Explore::NcRefreshCityGoodsInventory({.City = city}));
}

void NpcExchangeGoodsManager::NcTradeBuy(int32_t cityId, std::vector<Msg::PbTradeItem> buyList) {
  SendRequest(Msg::NcTradeBuy({.CityId = cityId, .BuyList = std::move(buyList)}));
}

void NpcExchangeGoodsManager::NcTradeSell(int32_t cityId, std::vector<Msg::PbTradeItem> sellList) {
  SendRequest(Msg::NcTradeSell({.CityId = cityId, .SellList = std::move(sellList)}));
}

void NpcExchangeGoodsManager::NcCancelTradeRoute(int32_t goodsId, int32_t city) {
  SendRequest(Msg::Explore::NcCancelTradeRoute({.GoodsId = goodsId, .City = city}));
}

}  // namespace velmora
