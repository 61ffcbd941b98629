#include <functional>

#include "data/TableMgr.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "messages/Explore.h"
#include "messages/TradeKing.h"
#include "models/explore/CityManager.h"
#include "models/explore/ForceManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/explore/UserTradeKing.h"
#include "models/explore/Wallet.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using ExploreTest = ModelFixture;
using Goods = NpcExchangeGoodsManager;

TEST_F(ExploreTest, TheSyncFillsEveryModelAndNothingSurvivesIntoTheNextAccount) {
  LogIn();
  Push(R"(Explore.NsSyncExploration cash: 70 inventory { id: 5 count: 3 }
          citys { id: 999 }
          citys { id: 1 visible: 1 buildings: 3 capital: 1000 ownShare: 0.30004 forces { id: 2 share: 0.4 } }
          citys { id: 2 visible: 1 }
          tradeRouteGoods: [5, 6] tradeRouteCitys: [1, 2] tradeRouteBenefits: [40])");
  EXPECT_TRUE(m_Log.Contains("Can't find city[999] when syncing."));
  EXPECT_TRUE(CityManager::GetCity(1)->IsInvisible());
  EXPECT_TRUE(WorldNpcCityModel::GetCity(1)->IsInvisible());
  EXPECT_EQ(CityManager::GetCity(1)->BuildingId, 3);
  EXPECT_EQ(WorldNpcCityModel::GetCity(1)->BuildingId, 3);
  EXPECT_TRUE(CityManager::GetCity(2)->IsInvisible() && WorldNpcCityModel::GetCity(2)->IsInvisible());
  EXPECT_EQ(ForceManager::AvailableInvestmentOfCity(1), 300);
  EXPECT_EQ(CityManager::SpeedToCity(1), CityManager::SpeedToInvestedCity);
  EXPECT_EQ(Goods::TradeRoutes().size(), 1u) << "The second route has no benefit.";
  EXPECT_FALSE(Inventory::TakeOut(5, 4));
  EXPECT_EQ(Wallet::Cash(), 70);

  ModelManager::Clear();
  EXPECT_FALSE(CityManager::GetCity(1)->IsInvisible());
  EXPECT_FALSE(ForceManager::HasShareOnCity(1));
  EXPECT_FALSE(ForceManager::Invest(1));
  EXPECT_TRUE(Goods::TradeRoutes().empty());
  EXPECT_FALSE(Inventory::HasItem(5));
  EXPECT_EQ(Wallet::Cash(), 0);
}

// A city found for the first time is seen as the news says, on the chart and in the harbour's list alike, and only that
// city: city 2 is seen on the small chart (4), while city 4 stays as it was.
TEST_F(ExploreTest, ACityFoundIsSeenAsTheNewsSays) {
  LogIn();
  Push("Explore.NsSyncExploration citys { id: 2 visible: 1 } citys { id: 4 visible: 1 }");
  const auto& found = Record<FirstDiscoveredCityEvent>();
  Push("Explore.NsFirstDiscoveredTheCity city: 2 visible: 4");
  EXPECT_TRUE(CityManager::GetCity(2)->IsVisibleInMinimap());
  EXPECT_TRUE(WorldNpcCityModel::GetCity(2)->IsVisibleInMinimap());
  EXPECT_TRUE(CityManager::GetCity(4)->IsInvisible() && WorldNpcCityModel::GetCity(4)->IsInvisible());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].CityId, 2);
}

// A route is cancelled by its goods and its city together: another route of the same goods or city stays.
TEST_F(ExploreTest, ACancelledRouteIsTheOneOfItsGoodsAndCity) {
  LogIn();
  Push("Explore.NsBuildTradeRoute goods: [5, 6, 6] citys: [1, 2, 1] benefits: [40, 30, 20]");
  const auto routes = [] {
    std::vector<std::tuple<int, int, int>> all;
    for (const TradeRoute& route : Goods::TradeRoutes()) all.emplace_back(route.GoodsId, route.CityId, route.Benefit);
    return all;
  };
  Push("Explore.NsCancelTradeRoute goodsId: 5 city: 2");
  EXPECT_EQ(routes().size(), 3u);
  Push("Explore.NsCancelTradeRoute goodsId: 6 city: 2");
  EXPECT_EQ(routes(), (std::vector<std::tuple<int, int, int>>{{5, 1, 40}, {6, 1, 20}}));
}

// Each request of the harbours' trade names the city, goods and fleet it was asked for, each argument a different
// number so that one put in another's place shows.
TEST_F(ExploreTest, EachTradeRequestCarriesItsCityGoodsAndFleet) {
  LogIn();
  const auto item = [](int goods, int buy, int sell) {
    return Msg::PbTradeItem({.GoodsId = goods, .BuyCount = buy, .SellCount = sell});
  };
  const std::vector<std::tuple<std::string, std::function<void()>, std::string>> cases = {
      {"found", [] { CityManager::NcCheckIfTheCityWasFirstDiscovered(3); },
       R"(NcCheckIfTheCityWasFirstDiscovered {"city":3})"},
      {"enter", [] { CityManager::EnterCity(4); }, R"(NcSyncCityDetail {"city":4})"},
      {"trade",
       [] {
         Goods::TradeGoods(5, {{6, 7}}, {{8, 9}});
       },
       R"(NcTrade {"city":5,"goodsBuyFromNpc":[{"id":6,"count":7}],"goodsSellToNpc":[{"id":8,"count":9}]})"},
      {"route", [] { Goods::BuildTradeRoute(10, 11); }, R"(NcBuildTradeRoute {"city":10,"goods":[11]})"},
      {"refresh", [] { Goods::NcRefreshCityGoodsInventory(12); }, R"(NcRefreshCityGoodsInventory {"city":12})"},
      {"buy", [&] { Goods::NcTradeBuy(13, {item(14, 15, 0)}); },
       R"(NcTradeBuy {"cityId":13,"buyList":[{"goodsId":14,"buyCount":15}]})"},
      {"sell", [&] { Goods::NcTradeSell(16, {item(17, 0, 18)}); },
       R"(NcTradeSell {"cityId":16,"sellList":[{"goodsId":17,"sellCount":18}]})"},
      {"cancel", [] { Goods::NcCancelTradeRoute(19, 20); }, R"(NcCancelTradeRoute {"goodsId":19,"city":20})"},
      {"fight", [] { UserTradeKing::NcTradeFight(21, Msg::PbArmy({.QueueIndex = 22})); },
       R"(NcTradeFight {"cityId":21,"army":{"queueIndex":22}})"},
      {"king", [] { UserTradeKing::NcTradeKingData(); }, R"(NcTradeKingData {})"},
      {"leave", [] { UserTradeKing::NcTradeLeaveCity(23); }, R"(NcTradeLeaveCity {"cityId":23})"},
  };
  for (const auto& [name, send, expected] : cases) {
    m_Sent.clear();
    send();
    ASSERT_EQ(m_Sent.size(), 1u) << name;
    EXPECT_EQ(std::string(m_Sent[0].Body->Class().Name()) + " " + m_Sent[0].Body->ToJson(), expected) << name;
  }
}

TEST_F(ExploreTest, ATradeShowsItsResultOnlyWhenSomethingChangedHands) {
  LogIn();
  const auto& trades = Record<NpcExchangeGoodsManager::EATraded>();
  Push("Explore.NsTrade city: 1 npcInventory { id: 5 count: 8 }");
  EXPECT_TRUE(Goods::HasGoods(1, 5));
  EXPECT_TRUE(trades.empty());

  Push("Explore.NsTrade buyAmount: 1 isMajorShareholder: true");
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_FALSE(trades[0].Discounted);
  Push("Explore.NsTrade buyAmount: 1 isMajorShareholder: true originalPrice: 9");
  ASSERT_EQ(trades.size(), 2u);
  EXPECT_TRUE(trades[1].Discounted);
  EXPECT_EQ(trades[1].Result.OriginalPrice, 9);
}

TEST_F(ExploreTest, TheTradeKingMovesAlongItsRouteAndBuysTheStockDown) {
  LogIn();
  const UserTradeKing& king = Get<UserTradeKing>();
  const NpcExchangeGoods goods = king.GetNpcCityGoodsInventory(1).front().second;
  Push(
      Format("NsTradeKingData cityStateList {{ cityId: 1 }} cityStateList {{ cityId: 2 }} "
             "tradeData {{ tradeItemList {{ goodsId: {0} buyCount: 3 sellCount: 2 }} tradeIncome: 900 "
             "tradeExpenses: 400 }}",
             goods.ID));
  // What the city holds is its row's stock less what the king bought; the profit is what he earned less he spent.
  const auto stock = TableMgr::GetDataRow<DRNpcexchangeitem>(goods.ID);
  ASSERT_TRUE(stock);
  EXPECT_EQ(king.GetNpcCityGoodsInventory(1).at(goods.ID).WholesaleAmount, stock->RetailSum - 3);
  const TradeItemVO& traded = king.TradeItemDic.at(goods.ID);
  EXPECT_EQ((std::vector{traded.GoodsId, traded.BuyCount, traded.SellCount}), (std::vector{goods.ID, 3, 2}));
  EXPECT_EQ(king.GetProfit(), 500);

  std::vector<int> reached;
  m_Scope.Subscribe<UserTradeKing::EALeaveTradeCity>(
      this, [&](const UserTradeKing::EALeaveTradeCity& event) { reached.push_back(event.ReachCityId); });
  for (const int city : {1, 77, 2}) Push(Format("NsTradeLeaveCity cityId: {0}", city));
  EXPECT_THAT(reached, testing::ElementsAre(2, 0));
}

// The trade king's level is the best whose score the profit reaches: scores of 1,000, 4,000 and 9,000 for levels 1
// to 3, each reached at exactly its figure.
TEST_F(ExploreTest, AProfitReachesATradeLevelAtExactlyItsScore) {
  LogIn();
  UserTradeKing& king = Get<UserTradeKing>();
  for (const auto& [profit, level] : {std::pair(0, 0), {999, 0}, {1000, 1}, {8999, 2}, {9000, 3}, {25000, 5}}) {
    king.TradeIncome = profit + 500;
    king.TradeExpenses = 500;
    EXPECT_EQ(king.GetProfitLevel(), level) << profit;
  }
}

// A captain holding exactly the major shareholder's share (0.3 in the tables) is one, and just below it is not.
TEST_F(ExploreTest, AMajorShareholderHoldsAtLeastTheTablesShare) {
  LogIn();
  for (const auto& [share, major] : {std::pair(0.2999, false), {0.3, true}, {0.5, true}}) {
    Push(Format("Explore.NsSyncExploration citys {{ id: 1 visible: 1 capital: 1000 ownShare: {0} }}", share));
    EXPECT_EQ(ForceManager::IsMajorShareholder(1), major) << share;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
