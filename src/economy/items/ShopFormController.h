#pragma once

#include <vector>

#include "economy/items/ItemTabs.h"
#include "panels/items/ShopGoods.h"
#include "ui/UIFormController.h"
#include "views/economy/Shop.h"

namespace velmora {

class CommonButton;
class CommonTab;
class CommonTabGroup;
class Text;
struct PointerEventData;

// The diamond shop and the alliance shop: the goods of one item page, one unit for each tap of a price.
class ShopFormController : public UGuiFormController {
 public:
  using Parameters = EShopType;
  static Parameters Sample() { return EShopType::StDiamondShop; }

  using EItemTypeTab = velmora::EItemTypeTab;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void RefleshUI();

 private:
  using Self = ShopFormController;

  void RefleshDimondShopItem();
  void RefleshLeagueShopItem();
  void RefleshCurrency();
  void RequestGoods(const ShopGoods::Param& param);
  void OnAddGoods(ShopGoods& entity);
  void SetShopBtn(ShopGoods& cell);
  void onSwitchItemTab(CommonTab& tab, const PointerEventData& pointerData);
  void OnCurrencyChange();
  void ClearGoods();
  void OnDiamondBuy(int tableId, int num, ShopGoods& cell);
  void OnLeagueBuy(int tableId, int num, ShopGoods& cell);
  void ShowEffect(int tableId, int num, Vector2 srcPos);

  std::vector<Ref<ShopGoods>> m_ShopGoods;
  EItemTypeTab m_eSelectItemTab = EItemTypeTab::Num;
  ItemTabs m_Tabs;
  EShopType m_eShopType{};
  // The cells asked for by the current listing: a page switch drops what the last one has not delivered.
  Scope m_Listing;
  ShopView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
