#pragma once

#include <string>
#include <vector>

namespace velmora {

struct DRNpcexchangeitem;

// A trade good: sold in its home city, and bought in every city at that city's price.
struct NpcExchangeGoods {
  NpcExchangeGoods(const DRNpcexchangeitem& row, int homeCity, int wholesaleAmount);

  // 0, with an error, for a city that has no price.
  int BuyPriceAtCity(int cityId) const;
  void Update(int wholesaleAmount, int sellPrice, std::vector<int> buyPrices);

  int ID = 0;
  std::string Avatar;
  std::string Name;
  std::string Description;
  int HomeCity = 0;
  int WholesaleAmount = 0;
  // What the home city's merchant asks for one.
  int SellPrice = 0;
  // Entry 0 is what city 1 pays.
  std::vector<int> BuyPrices;
};

}  // namespace velmora
