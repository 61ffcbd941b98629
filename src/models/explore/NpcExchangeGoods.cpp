/*
 * Builds a trade good from its table row and answers what a given city pays for it.
 */
#include "models/explore/NpcExchangeGoods.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/rows/DRNpcexchangeitem.h"

namespace velmora {

// The table names its prices from the player's side, so its BuyPrice is the merchant's SellPrice
// and its Sell list holds the cities' BuyPrices.
NpcExchangeGoods::NpcExchangeGoods(const DRNpcexchangeitem& row, int homeCity, int wholesaleAmount)
    : ID(row.Id),
      Avatar(row.Icon),
      Name(row.Name.ToString()),
      Description(row.Dis.ToString()),
      HomeCity(homeCity),
      WholesaleAmount(wholesaleAmount),
      SellPrice(row.BuyPrice),
      BuyPrices(row.Sell.begin(), row.Sell.end()) {}

int NpcExchangeGoods::BuyPriceAtCity(int cityId) const {
  // City 3 reads entry 2.
  if (const auto price = ElementAt(BuyPrices, cityId - 1)) return *price;
  Log::Error("Goods {0} have no price in city {1}.", ID, cityId);
  return 0;
}

void NpcExchangeGoods::Update(int wholesaleAmount, int sellPrice, std::vector<int> buyPrices) {
  WholesaleAmount = wholesaleAmount;
  SellPrice = sellPrice;
  BuyPrices = std::move(buyPrices);
}

}  // namespace velmora
