#pragma once

#include "base/Enum.h"
#include "ui/UIEntityBase.h"
#include "views/panels/ShopGoods.h"

namespace velmora {

class CommonButton;
class RectTransform;
class SlgBagPropNew;

VELMORA_ENUM(EShopType, SptInvlid, StDiamondShop, StLeagueShop);

// One row of a shop: an item and its price. The shop gives the two buttons their actions.
class ShopGoods : public UIEntityBase {
 public:
  struct Param {
    EShopType m_ShopType{};
    // The shop's tab.
    int SlgPropPage = 0;
    // A row of Quickpurchase in the diamond shop, of Unionshop in the alliance's.
    int m_GoodsId = 0;
    int ItemId = 0;
    Delegate<void(ShopGoods&)> ClickGoods = {};
  };

  ShopGoods() : UIEntityBase("ShopGoods") {}

  const Param& GetParam() const { return m_Param; }
  // Where the item is shown, and where it flies from.
  Handle<RectTransform> PropTrs() const;
  void Recycle() override;

  Handle<CommonButton> Button1;
  Handle<CommonButton> Button2;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void OnAddDiamondShopGoods(SlgBagPropNew& cell);
  void OnAddLeagueGoods(SlgBagPropNew& cell);
  bool ShowItem(SlgBagPropNew& cell, int itemId, int price);
  bool ShowCurrency(SlgBagPropNew& cell, int moneyType);

  Param m_Param;
  ShopGoodsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
