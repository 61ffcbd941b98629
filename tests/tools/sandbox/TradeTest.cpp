/*
 * Trades with a realm in process, through a test client: buying from and selling to city
 * merchants, the trade king's chain of ports, and investing in a city. Each test logs in a
 * veteran, sends requests and compares both the reply and the player's own gold with figures
 * worked out from the table rows. The merchant tests take their city and goods from Market, so
 * they follow the tables instead of fixed ids. Where a test asks for NsError, the refusal is the
 * expected outcome, since Ask throws when no such message comes.
 */
#include "data/rows/DRNpccity.h"
#include "data/rows/DRNpcexchangeitem.h"
#include "messages/Explore.h"
#include "messages/TradeKing.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using namespace Msg::Explore;
using TradeTest = SandboxTest;

constexpr int kHoldUnits = 40;

// A city whose merchant has goods, and the first of them.
std::pair<const DRNpccity*, const DRNpcexchangeitem*> Market() {
  // Takes the first match in table order, so each test gets the same city and goods from the same
  // tables. The caller gets bare pointers to the rows and owns neither.
  for (const DRNpccity& city : Rows<DRNpccity>()) {
    for (const auto& entry : city.goodsInfo) {
      if (const auto goods = FindRow<DRNpcexchangeitem>(entry.Goods); goods && goods->RetailSum >= kHoldUnits)
        return {&city, goods.Get()};
    }
  }
  // Throwing here ends the test with a reason, where a null pair would be dereferenced by the
  // callers.
  throw std::runtime_error("no merchant has goods");
}

TEST_F(TradeTest, APurchasePaysItsPriceInGoldLessForAMajorShareholderAndFitsTheHold) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const auto [city, goods] = Market();
  const int64_t gold = MoneyOf(player, EMoneyType::MtGold);

  const NsTrade bought = client.Ask<NsTrade>(NcTrade({.City = city->Id, .GoodsBuyFromNpc = {PbAsset({goods->Id, 2})}}));
  // Without a share in the city the two units cost the full table price.
  EXPECT_EQ(bought.BuyAmount, 2 * goods->BuyPrice);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold - 2 * goods->BuyPrice);
  EXPECT_FALSE(bought.IsMajorShareholder);

  // Gives the player a share of 0.3 in this city, which the next reply must report as a major
  // holding.
  TheRealm().RunCommand("trade-share", {std::to_string(city->Id), "0.3"});
  const NsTrade cheaper =
      client.Ask<NsTrade>(NcTrade({.City = city->Id, .GoodsBuyFromNpc = {PbAsset({goods->Id, 10})}}));
  EXPECT_TRUE(cheaper.IsMajorShareholder);
  // Ten units at nine tenths come to nine times the price, a whole number, so the rounding only
  // clears the floating-point error: a price of 33 gives 297.
  EXPECT_EQ(cheaper.BuyAmount, std::llround(10 * goods->BuyPrice * 0.9));

  // The hold has 2 + 10 = 12 units by now, and 40 - 11 = 29 more would make 41, one over its
  // limit.
  EXPECT_NO_THROW(
      client.Ask<NsError>(NcTrade({.City = city->Id, .GoodsBuyFromNpc = {PbAsset({goods->Id, kHoldUnits - 11})}})));
  // Only the two accepted purchases are paid for; the refused one takes no gold.
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold - 2 * goods->BuyPrice - cheaper.BuyAmount);
}

TEST_F(TradeTest, TheTradeKingsPortTradesOnlyOnceItsBossIsBeatenAndLeavingItOpensTheNext) {
  TestClient& client = LogInVeteran();
  const NsTradeKingData start = client.Ask<NsTradeKingData>(NcTradeKingData());
  // An assertion that stops the test, because the first two entries are read by index below.
  ASSERT_GE(start.CityStateList.size(), 2u);
  const PbTradeCity first = start.CityStateList[0];
  EXPECT_EQ(first.CityState, ETradeCityState::Esreach);
  EXPECT_EQ(start.CityStateList[1].CityState, ETradeCityState::EsunReach);
  const DRNpccity& city = Row<DRNpccity>(first.CityId);
  ASSERT_FALSE(city.goodsInfo.empty());
  const PbTradeItem two({.GoodsId = city.goodsInfo.front().Goods, .BuyCount = 2});
  // The same order is accepted after the fight, so the refusal here comes from the state of the
  // port.
  EXPECT_NO_THROW(client.Ask<NsError>(NcTradeBuy({.CityId = first.CityId, .BuyList = {two}})));

  const PbHero hero({.TableId = client.Self().Info.Heros.at(0).TableId});
  const PbArmy army({.Soldiers = {PbSoldier({.TableId = 101, .Health = 100})}, .Heros = {hero}});
  // Sent without Ask because one fight brings two messages, the battle and the new list of ports,
  // and each is taken in turn.
  client.Send(NcTradeFight({.CityId = first.CityId, .Army = army}));
  EXPECT_EQ(client.Take<NsTradeFight>().BattleData->Result, EFightResule::FrIntruderWin);
  EXPECT_EQ(client.Take<NsTradeKingData>().CityStateList[0].CityState, ETradeCityState::EsfightSucc);
  // Read after the fight, so that the difference below holds the purchase alone.
  const int64_t gold = MoneyOf(client.Self(), EMoneyType::MtGold);
  const NsTradeBuy bought = client.Ask<NsTradeBuy>(NcTradeBuy({.CityId = first.CityId, .BuyList = {two}}));
  EXPECT_EQ(bought.TradeData->TradeExpenses, gold - MoneyOf(client.Self(), EMoneyType::MtGold));

  client.Ask<NsTradeLeaveCity>(NcTradeLeaveCity({.CityId = first.CityId}));
  const NsTradeKingData after = client.Ask<NsTradeKingData>(NcTradeKingData());
  EXPECT_EQ(after.CityStateList[0].CityState, ETradeCityState::Esleave);
  // The second port was EsunReach at the start; leaving the first is what moves it on.
  EXPECT_EQ(after.CityStateList[1].CityState, ETradeCityState::Esreach);
}

// Each investment buys a fiftieth of the city's capital for as much gold, which the capital then holds too.
TEST_F(TradeTest, AnInvestmentBuysAFiftiethOfTheCapitalForItsPrice) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const DRNpccity& city = *Market().first;
  const int64_t gold = MoneyOf(player, EMoneyType::MtGold);
  const NsInvest first = client.Ask<NsInvest>(NcInvest({.City = city.Id}));
  // With a capital of 1,000,000 the first price is 20,000 and the capital becomes 1,020,000.
  const int64_t price = std::llround(0.02 * static_cast<double>(city.Capital));
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold - price);
  EXPECT_EQ(first.Capital, city.Capital + price);
  EXPECT_DOUBLE_EQ(first.OwnShare, 0.02);
  const NsInvest second = client.Ask<NsInvest>(NcInvest({.City = city.Id}));
  // The second price follows the grown capital: 2% of 1,020,000 is 20,400, which makes 1,040,400.
  EXPECT_EQ(second.Capital, first.Capital + std::llround(0.02 * static_cast<double>(first.Capital)));
  // The shares simply add up, although the second one cost more.
  EXPECT_DOUBLE_EQ(second.OwnShare, 0.04);
}

// Goods bought leave the merchant's stock and are sold where the city's own price pays for them; no more is sold
// than the hold has.
TEST_F(TradeTest, GoodsSellAtTheCitysPriceAndNoMoreThanTheHoldHas) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const auto [city, goods] = Market();
  const NsTrade bought = client.Ask<NsTrade>(NcTrade({.City = city->Id, .GoodsBuyFromNpc = {PbAsset({goods->Id, 5})}}));
  const auto stock = std::ranges::find(bought.NpcInventory, goods->Id, &PbAsset::Id);
  ASSERT_NE(stock, bought.NpcInventory.end());
  EXPECT_EQ(stock->Count, goods->RetailSum - 5);

  const DRNpccity& market = Rows<DRNpccity>().back();
  // The selling prices are listed by city, with city 1 at index 0; at throws if the list is too
  // short for this id.
  const int price = goods->Sell.at(market.Id - 1);
  const int64_t gold = MoneyOf(player, EMoneyType::MtGold);
  // Six are offered with five in the hold. The whole sale is refused, not cut down to five, or the
  // sale after it would have nothing left to sell.
  EXPECT_NO_THROW(client.Ask<NsError>(NcTrade({.City = market.Id, .GoodsSellToNpc = {PbAsset({goods->Id, 6})}})));
  const NsTrade sold = client.Ask<NsTrade>(NcTrade({.City = market.Id, .GoodsSellToNpc = {PbAsset({goods->Id, 5})}}));
  EXPECT_EQ(sold.SellAmount, 5 * price);
  EXPECT_EQ(MoneyOf(player, EMoneyType::MtGold), gold + 5 * price);
  // Goods sold out leave the inventory altogether and do not stay as an entry with a count of
  // zero.
  EXPECT_TRUE(sold.UserInventory.empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
