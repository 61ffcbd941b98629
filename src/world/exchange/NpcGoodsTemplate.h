#pragma once

#include <functional>

#include "base/Trackable.h"
#include "models/explore/NpcExchangeGoods.h"
#include "world/exchange/UserGoodsTemplate.h"

namespace velmora {

class SceneObject;

// One cell of a merchant's goods on the exchange screen: the supply and the price, and on the sell tab how the
// city's price compares with what the goods cost at home.
class NpcGoodsTemplate : public Trackable {
 public:
  using ClickHandler = std::function<void(int goodsId, int amount)>;

  NpcGoodsTemplate(Handle<SceneObject> root, ClickHandler callback);

  // No goods hides the cell.
  void Init(Ptr<const NpcExchangeGoods> goods, int amount, int cityId, EExchangeTabType tab);
  // Takes this much into the purchase.
  void BuyGoods(int amount);

  void SetRootActive(bool isShow) const;
  void SetSelectActive(bool isShow) const;

  // The percentage by which the city pays more than the goods cost at home; 0 for goods without a price.
  static float Profit(int priceAtCity, int sellPrice);

  Ptr<const NpcExchangeGoods> Goods;
  int GoodsAmount = 0;
  int CityId = 0;

 private:
  void OnClick();
  void ShowDetail();
  void ShowProfit(int priceAtCity);
  void SetText(std::string_view key, const std::string& text) const;
  Handle<SceneObject> Element(std::string_view key) const;

  Handle<SceneObject> m_Root;
  ClickHandler m_Callback;
};

}  // namespace velmora
