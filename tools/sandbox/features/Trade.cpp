// Trade in the NPC cities: what each merchant has, the player's hold, shares bought in the cities, and the routes that
// carry goods from their home port to another. The cash of the trade is the player's gold.
#include "sandbox/features/Trade.h"

#include <algorithm>
#include <cmath>

#include "data/TableConst.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "messages/Explore.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
// Answers requests about the NPC cities from the tables and the Trader state saved with the
// player. StockOf and CapitalOf copy a city's stock and capital into that state on first use, and
// from then on the saved amounts count. Trade checks the request, moves gold, stock and hold, and
// may propose a route. BuildRoute works the route out again from the tables and does not rely on
// an earlier proposal. Summary serves both the full list of Exploration and the detail of one
// city.
inline namespace VELMORA_UNITY_ID {

using namespace Msg::Explore;

constexpr int kCityVisibleInMinimap = 4;
// With kUnitsPerCell this limits the hold to 4 * 10 = 40 units, counted over all goods together.
constexpr int kHoldCells = 4;
constexpr int kUnitsPerCell = 10;
constexpr int kMostRoutes = 3;
// The share of a city that one investment buys, and also the part of the city's capital that it
// costs.
constexpr double kInvestmentShare = 0.02;
// A major shareholder pays this much of the price.
constexpr double kShareholderPrice = 0.9;
// A route earns the difference of prices on this many units an hour.
constexpr int kRouteUnitsPerHour = 5;

using Route = Trader::Route;

// The table's stock is copied in only when the city has no entry yet. Later calls return the saved
// amounts, so goods that are sold out stay at 0. The reference points into the Trader, and writing
// through it changes the saved stock.
std::map<int, int>& StockOf(Trader& trader, const DRNpccity& city) {
  auto [stock, isNew] = trader.Stocks.try_emplace(city.Id);
  if (isNew) {
    for (const auto& entry : city.goodsInfo) {
      if (const auto goods = FindRow<DRNpcexchangeitem>(entry.Goods)) stock->second[goods->Id] = goods->RetailSum;
    }
  }
  return stock->second;
}

// Returns a copy, so a new capital has to be written back to Capitals, as Invest does.
int64_t CapitalOf(Trader& trader, const DRNpccity& city) {
  return trader.Capitals.try_emplace(city.Id, city.Capital).first->second;
}

// What a city pays for the goods. City ids count from 1 and the list from 0, so city 3 reads entry
// 2. A city beyond the list pays the plain buying price, which leaves no margin.
int PriceAt(const DRNpcexchangeitem& goods, int cityId) {
  const auto price = ElementAt(goods.Sell, cityId - 1);
  return price ? *price : goods.BuyPrice;
}

// Goods at 0 are left out, so a merchant's sold-out goods are missing from the inventories sent.
std::vector<PbAsset> ToAssets(const std::map<int, int>& amounts) {
  std::vector<PbAsset> assets;
  for (const auto& [id, count] : amounts) {
    if (count > 0) assets.push_back(PbAsset({.Id = id, .Count = count}));
  }
  return assets;
}

PbCitySummary Summary(Player& player, const DRNpccity& city) {
  Trader& trader = player.State<Trader>();
  const double own = ValueOr(trader.OwnShares, city.Id);
  // What the player buys comes out of both powers alike.
  const double others = city.Power1Percent + city.Power2Percent;
  // The powers give way only once the unowned rest is used up. With powers at 0.5 and 0.3 and an
  // own share of 0.36, 0.64 is left for their 0.8. The scale is then 0.8, the powers show 0.4 and
  // 0.24, and all shares add up to 1. An own share of 0.1 leaves the scale at 1.
  const double scale = others > 0 ? std::max(0.0, std::min(others, 1 - own)) / others : 0;
  std::vector<PbForce> forces;
  if (city.Power1 != 0) forces.push_back(PbForce({.Id = city.Power1, .Share = city.Power1Percent * scale}));
  if (city.Power2 != 0) forces.push_back(PbForce({.Id = city.Power2, .Share = city.Power2Percent * scale}));
  return PbCitySummary(
      {.Id = city.Id,
       .Visible = player.IsVeteran || trader.Discovered.contains(city.Id) ? kCityVisibleInMinimap : city.Visible,
       .Buildings = city.BuildingID,
       .Capital = CapitalOf(trader, city),
       .Forces = forces,
       .OwnShare = own});
}

PbCityDetail Detail(Player& player, const DRNpccity& city) {
  PbCityDetail detail({.Summary = Summary(player, city)});
  for (const auto& [id, count] : StockOf(player.State<Trader>(), city)) {
    const auto& goods = Row<DRNpcexchangeitem>(id);
    // Message and table name prices from opposite sides: SellPrice is what the player pays here,
    // the table's BuyPrice, while the BuyPrice list holds what the cities pay, the table's Sell.
    detail.Goods.push_back(PbGoods({.Id = id,
                                    .WholesaleAmount = goods.WholesaleSum,
                                    .RetailAmount = count,
                                    .SellPrice = goods.BuyPrice,
                                    .BuyPrice = {goods.Sell.begin(), goods.Sell.end()}}));
  }
  return detail;
}

NsSyncCityDetail CityDetail(Player& player, const NcSyncCityDetail& request) {
  return NsSyncCityDetail({.City = Detail(player, Row<DRNpccity>(request.City))});
}

// Said only on the first visit.
void Discovery(Player& player, const NcCheckIfTheCityWasFirstDiscovered& request) {
  Row<DRNpccity>(request.City);
  // The insert also records the visit, and Summary reads the same set to show the city on the
  // minimap.
  if (!player.State<Trader>().Discovered.insert(request.City).second) return;
  player.Push(NsFirstDiscoveredTheCity({.City = request.City, .Visible = kCityVisibleInMinimap}));
}

NsRefreshCityGoodsInventory CityGoods(Player& player, const NcRefreshCityGoodsInventory& request) {
  const auto& stock = StockOf(player.State<Trader>(), Row<DRNpccity>(request.City));
  return NsRefreshCityGoodsInventory({.City = request.City, .NpcInventory = ToAssets(stock)});
}

int UnitsHeld(const std::map<int, int>& hold) {
  int units = 0;
  for (const auto& [id, count] : hold) units += count;
  return units;
}

// The route that selling this goods here would make, unless the player has it already.
std::optional<Route> ProposedRoute(const Trader& trader, const DRNpcexchangeitem& goods, const DRNpccity& city) {
  // The goods' id without its last digit is its home port: goods 123 belong to city 12, and
  // selling them there makes no route.
  if (goods.Id / 10 == city.Id) return std::nullopt;
  const bool built = std::ranges::any_of(
      trader.Routes, [&](const Route& route) { return route.Goods == goods.Id && route.City == city.Id; });
  if (built) return std::nullopt;
  // A city that pays 150 for goods bought at 100 gives a margin of 50 and a benefit of 50 * 5 =
  // 250 an hour.
  const int margin = PriceAt(goods, city.Id) - goods.BuyPrice;
  if (margin <= 0) return std::nullopt;
  return Route{goods.Id, city.Id, margin * kRouteUnitsPerHour};
}

// The route that a new one would displace, or null while there is still room. The pointer leads
// into the vector, so it must not be used after the routes change.
const Route* LeastRoute(const std::vector<Route>& routes) {
  if (std::ssize(routes) < kMostRoutes) return nullptr;
  return &*std::ranges::min_element(routes, {}, &Route::Benefit);
}

NsTrade Trade(Player& player, const NcTrade& request) {
  const DRNpccity& city = Row<DRNpccity>(request.City);
  Trader& trader = player.State<Trader>();
  std::map<int, int>& stock = StockOf(trader, city);
  // The changes are made on a copy and stored only after the checks and the charge, so the saved
  // hold is untouched until then.
  std::map<int, int> hold = trader.Hold;

  int64_t price = 0;
  for (const PbAsset& asset : request.GoodsBuyFromNpc) {
    Require(asset.Count > 0, "A purchase must be of one or more.");
    Require(ValueOr(stock, asset.Id) >= asset.Count, "The merchant has not so many.");
    price += static_cast<int64_t>(Row<DRNpcexchangeitem>(asset.Id).BuyPrice) * asset.Count;
    hold[asset.Id] += asset.Count;
  }
  int64_t revenue = 0;
  int64_t costOfSold = 0;
  // Only the first goods sold that can make a route are proposed; later ones in the request are
  // not looked at.
  std::optional<Route> proposal;
  for (const PbAsset& asset : request.GoodsSellToNpc) {
    Require(asset.Count > 0, "A sale must be of one or more.");
    Require(ValueOr(trader.Hold, asset.Id) >= asset.Count, "The hold has not so many.");
    const auto& goods = Row<DRNpcexchangeitem>(asset.Id);
    // Widened before multiplying, so that a high price times a large count does not overflow an
    // int.
    revenue += static_cast<int64_t>(PriceAt(goods, city.Id)) * asset.Count;
    costOfSold += static_cast<int64_t>(goods.BuyPrice) * asset.Count;
    hold[asset.Id] -= asset.Count;
    if (!proposal) proposal = ProposedRoute(trader, goods, city);
  }
  // Measured after purchases and sales together, so a full hold of 40 can swap 10 units for 10
  // others in one request.
  Require(UnitsHeld(hold) <= kHoldCells * kUnitsPerCell, "The hold is full.");

  // In ten-thousandths, as the client shows shares: the table's float makes 0.3 a little more than fifteen investments.
  const auto tenThousandths = [](double share) { return std::llround(share * 10000); };
  const bool isMajor =
      tenThousandths(ValueOr(trader.OwnShares, city.Id)) >= tenThousandths(GetFloatConst(TableConst::MajorShareholder));
  // Rounded to whole gold: a major shareholder pays 91 for goods worth 101, since 90.9 is rounded.
  const int64_t paid = isMajor ? std::llround(static_cast<double>(price) * kShareholderPrice) : price;
  // The charge comes before the revenue is added, so the sale does not help to pay for the
  // purchase.
  Charge(player, EMoneyType::MtGold, paid);
  AddMoney(player, EMoneyType::MtGold, revenue);
  // Only purchases change the merchant's stock; goods sold to him are not added to it.
  for (const PbAsset& asset : request.GoodsBuyFromNpc) stock[asset.Id] -= asset.Count;
  std::erase_if(hold, [](const auto& entry) { return entry.second <= 0; });
  trader.Hold = hold;

  // Measured against the table's buying price, not against what the player once paid. Ten units of
  // base price 100 sold at 130 give 1300 - 1000 = 300, a gain of 0.3. A discount on past purchases
  // does not show here.
  const int64_t profit = revenue - costOfSold;
  NsTrade answer({.Cash = MoneyOf(player, EMoneyType::MtGold),
                  .City = city.Id,
                  .NpcInventory = ToAssets(stock),
                  .UserInventory = ToAssets(trader.Hold),
                  .BuyAmount = static_cast<int>(paid),
                  .SellAmount = static_cast<int>(revenue),
                  .Interest = static_cast<int>(profit),
                  .Gain = costOfSold > 0 ? static_cast<double>(profit) / static_cast<double>(costOfSold) : 0,
                  .IsMajorShareholder = isMajor,
                  .OriginalPrice = isMajor && price > 0 ? static_cast<int>(price) : 0});
  // Nothing is built here. The least route is named only when all places are taken, because
  // BuildRoute would then remove it.
  if (proposal) {
    answer.BetterTradeRouteGoodsId = proposal->Goods;
    answer.BetterTradeRouteGoodsValue = proposal->Benefit;
    if (const Route* least = LeastRoute(trader.Routes)) {
      answer.LeastTradeRouteGoodsId = least->Goods;
      answer.LeastTradeRouteGoodsBenefit = least->Benefit;
      answer.LeastTradeRouteGoodsOldCity = least->City;
    }
  }
  return answer;
}

NsInvest Invest(Player& player, const NcInvest& request) {
  const DRNpccity& city = Row<DRNpccity>(request.City);
  Trader& trader = player.State<Trader>();
  double& own = trader.OwnShares[city.Id];
  // The last share cannot be bought: from 0.96 an investment leads to 0.98, but from 0.98 it would
  // reach 1 and is refused. The small slack keeps rounding errors in the summed shares from
  // deciding this.
  Require(own + kInvestmentShare <= 1 - 0.0001, "Too little of the city is left to buy.");
  const int64_t capital = CapitalOf(trader, city);
  const int64_t price = std::llround(kInvestmentShare * static_cast<double>(capital));
  Charge(player, EMoneyType::MtGold, price);
  own += kInvestmentShare;
  // The money paid stays in the city, so each investment makes the next one dearer: at a capital
  // of 10000 the price is 200, and then 2% of 10200, which is 204.
  trader.Capitals[city.Id] = capital + price;
  return NsInvest({.City = city.Id, .Capital = trader.Capitals[city.Id], .OwnShare = own});
}

NsCancelTradeRoute CancelRoute(Player& player, const NcCancelTradeRoute& request) {
  const auto removed = std::erase_if(player.State<Trader>().Routes, [&](const Route& route) {
    return route.Goods == request.GoodsId && route.City == request.City;
  });
  Require(removed > 0, "There is no such route.");
  return NsCancelTradeRoute({.GoodsId = request.GoodsId, .City = request.City});
}

}  // namespace VELMORA_UNITY_ID

// Stands outside the inline namespace, like BuildRoute, because Trade.h declares both for the
// journey commands.
NsSyncExploration Exploration(Player& player, const NcSyncExploration&) {
  Trader& trader = player.State<Trader>();
  NsSyncExploration answer({.Cash = MoneyOf(player, EMoneyType::MtGold), .Inventory = ToAssets(trader.Hold)});
  for (const DRNpccity& city : Rows<DRNpccity>()) answer.Citys.push_back(Summary(player, city));
  for (const Route& route : trader.Routes) {
    answer.TradeRouteGoods.push_back(route.Goods);
    answer.TradeRouteCitys.push_back(route.City);
    answer.TradeRouteBenefits.push_back(route.Benefit);
  }
  return answer;
}

NsBuildTradeRoute BuildRoute(Player& player, const NcBuildTradeRoute& request) {
  const DRNpccity& city = Row<DRNpccity>(request.City);
  Trader& trader = player.State<Trader>();
  for (const int goodsId : request.Goods) {
    // Proposed against the routes as the goods before it left them, so naming the same goods twice
    // does not build the route twice.
    const auto route = ProposedRoute(trader, Row<DRNpcexchangeitem>(goodsId), city);
    Require(route.has_value(), "That route earns nothing or is built already.");
    if (const Route* least = LeastRoute(trader.Routes)) {
      // Copied first, because erasing shifts the elements that the pointer leads to while the
      // comparison still needs the values.
      const Route gone = *least;
      std::erase_if(trader.Routes, [&](const Route& r) { return r.Goods == gone.Goods && r.City == gone.City; });
    }
    trader.Routes.push_back(*route);
  }
  NsBuildTradeRoute answer;
  // The three lists run in parallel: the same index in each describes one route.
  for (const Route& route : trader.Routes) {
    answer.Goods.push_back(route.Goods);
    answer.Citys.push_back(route.City);
    answer.Benefits.push_back(route.Benefit);
  }
  return answer;
}

void RegisterTrade(Realm& realm) {
  realm.On(Exploration);
  realm.On(CityDetail);
  realm.On(Discovery);
  realm.On(CityGoods);
  realm.On(Trade);
  realm.On(Invest);
  realm.On(BuildRoute);
  realm.On(CancelRoute);
}

}  // namespace velmora::sandbox
