/*
 * Fills a shop row from its goods id. Setup stores the parameters and requests an item cell; the
 * callback for that shop type then finds the goods row and shows the item, its price and its
 * currency. Each step runs only if the one before it succeeded, and the first failure is logged.
 * Recycle strips the buttons for the next use.
 */
#include "panels/items/ShopGoods.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRUnionshop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {

Handle<RectTransform> ShopGoods::PropTrs() const { return m_View.SlgPropAnchor.Get<RectTransform>(); }

void ShopGoods::Init() {
  m_View.Bind(RC());
  Button1 = m_View.Button[0];
  Button2 = m_View.Button[1];
  // The second button starts hidden and is hidden again on recycling, so a shop that needs it has
  // to show it each time.
  Button2->Object().SetActive(false);
}

void ShopGoods::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  // Stored before the cell is requested, because the callbacks read the goods id from it.
  m_Param = SetupWith(userData, Param());
  if (m_Param.m_ShopType == EShopType::StDiamondShop) {
    Pop<SlgBagPropNew>(WhileInUse(), {}, {this, &ShopGoods::OnAddDiamondShopGoods});
  } else if (m_Param.m_ShopType == EShopType::StLeagueShop) {
    Pop<SlgBagPropNew>(WhileInUse(), {}, {this, &ShopGoods::OnAddLeagueGoods});
  }
}

void ShopGoods::Recycle() {
  if (Object()) {
    // A recycled row would otherwise run the actions of the shop that used it before.
    Button1->OnClick.Clear();
    Button2->OnClick.Clear();
    Button2->Object().SetActive(false);
  }
  UIEntityBase::Recycle();
}

void ShopGoods::OnAddDiamondShopGoods(SlgBagPropNew& cell) {
  const auto goods = TableMgr::FindDataRow<DRQuickpurchase>(m_Param.m_GoodsId);
  if (!goods) {
    Log::Error("drQucikpurchase == null m_Param.m_GoodsId = {0}", m_Param.m_GoodsId);
  } else if (!ShowItem(cell, goods->ItemId, goods->Price)) {
    // The chain stops here, so an unknown item gets neither a currency icon nor a click action.
    Log::Error("drItem == null drQucikpurchase.ItemId = {0}", goods->ItemId);
  } else if (!ShowCurrency(cell, EnumValue(Msg::EMoneyType::MtDiamond))) {
    Log::Error("drCurrency == null EMoneyType.MtDiamond");
  }
}

void ShopGoods::OnAddLeagueGoods(SlgBagPropNew& cell) {
  const auto goods = TableMgr::FindDataRow<DRUnionshop>(m_Param.m_GoodsId);
  if (!goods) {
    Log::Error("drGoods == null m_Param.m_GoodsId = {0}", m_Param.m_GoodsId);
  } else if (!ShowItem(cell, goods->ItemId, goods->MoneyNum)) {
    Log::Error("drItem == null drGoods.ItemId = {0}", goods->ItemId);
  } else if (!ShowCurrency(cell, goods->MoneyType)) {
    // Unlike the diamond shop, where the currency is fixed, each goods row here names its own.
    Log::Error("drCurrency == null drGoods.MoneyType = {0}", goods->MoneyType);
  }
}

bool ShopGoods::ShowItem(SlgBagPropNew& cell, int itemId, int price) {
  m_View.CurrencyNum->SetText(std::to_string(price));
  // The cell was requested without parameters, so asking for tips here is what gives it the item
  // id that a long press needs.
  cell.SetSlgPropBaseInfo(itemId, false, true);
  const auto item = TableMgr::FindDataRow<DRSlgprop>(itemId);
  if (!item) return false;
  m_View.Name->SetText(item->Name);
  m_View.Desc->SetText(item->Des);
  // The cell joins the row only once the item is known to exist.
  cell.SetParent(m_View.SlgPropAnchor.Object());
  return true;
}

bool ShopGoods::ShowCurrency(SlgBagPropNew& cell, int moneyType) {
  const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(moneyType);
  if (!currency) return false;
  Utility::SetSprite(m_View.CurrencyIcon, AssetUtility::GetCardIconAsset(currency->Icon));
  // The subscription is tied to the cell's current use, so it does not pile up when the cell
  // serves another row later. The click hands over this row, not the cell.
  cell.WhileInUse().Listen(cell.Button().OnClick, this, [this] { m_Param.ClickGoods(*this); });
  return true;
}

}  // namespace velmora
