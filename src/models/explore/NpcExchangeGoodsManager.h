#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "models/explore/Inventory.h"
#include "models/explore/NpcExchangeGoods.h"

namespace velmora {

struct TradeRoute {
  int GoodsId = 0;
  int CityId = 0;
  // Income per hour.
  int Benefit = 0;
};

// The outcome of a trade, which the result, discount and route forms pass along.
struct ExchangeResult {
  double Gain = 0;
  int BuyAmount = 0;
  int SellAmount = 0;
  int Interest = 0;
  int64_t Cash = 0;
  int City = 0;
  // A route worth building: the goods and their value.
  std::optional<std::pair<int, int>> BetterTradeRouteGoods;
  bool IsMajorShareholder = false;
  int OriginalPrice = 0;
  // The route that the new one would replace.
  std::optional<TradeRoute> LeastTradeRouteGoods;
};

struct CancelTradeRoute : HotfixGameEventArgs<CancelTradeRoute> {};

// The trade goods, what each city's merchant has in stock, and the player's trade routes.
class NpcExchangeGoodsManager : public ServerModel<NpcExchangeGoodsManager> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcRefreshCityGoodsInventory(int32_t city);
  static void NcTradeBuy(int32_t cityId, std::vector<Msg::PbTradeItem> buyList);
  static void NcTradeSell(int32_t cityId, std::vector<Msg::PbTradeItem> sellList);
  static void NcCancelTradeRoute(int32_t goodsId, int32_t city);

  // A trade is done, to be shown; `Discounted` when the major shareholder paid less than the price.
  struct EATraded : HotfixGameEventArgs<EATraded> {
    ExchangeResult Result;
    bool Discounted = false;
  };
  static void LoadGoods();
  static const std::vector<NpcExchangeGoods>& AllGoods();
  static Ptr<const NpcExchangeGoods> FindGoods(int goodsId);

  static Ptr<const GoodsAmounts> GoodsOfCity(int cityId);
  static bool HasGoods(int cityId, int goodsId);
  static const std::vector<TradeRoute>& TradeRoutes();

  static void TradeGoods(int cityId, const GoodsAmounts& buyFromNpc, const GoodsAmounts& sellToNpc);
  static void BuildTradeRoute(int cityId, int goodsId);

  using Handles = Messages<Msg::Explore::NsTrade, Msg::Explore::NsSyncExploration, Msg::Explore::NsBuildTradeRoute,
                           Msg::Explore::NsCancelTradeRoute, Msg::Explore::NsSyncCityDetail,
                           Msg::Explore::NsCityChangedPush, Msg::Explore::NsRefreshCityGoodsInventory>;
  void On(const Msg::Explore::NsTrade& message);
  void On(const Msg::Explore::NsSyncExploration& message);
  void On(const Msg::Explore::NsBuildTradeRoute& message);
  void On(const Msg::Explore::NsCancelTradeRoute& message);
  void On(const Msg::Explore::NsSyncCityDetail& message);
  void On(const Msg::Explore::NsCityChangedPush& message);
  void On(const Msg::Explore::NsRefreshCityGoodsInventory& message);

 protected:
  void OnInit() override;
  void OnClear() override;
  void OnDestroy() override;
};

}  // namespace velmora
