/*
 * Shows the goods of the diamond or the league shop, one tab at a time, and sells single units.
 * The open parameter fixes m_eShopType; RefleshUI clears the goods, runs both listing methods, of
 * which only the one for that shop goes on, and shows the balance. Requested cells come back
 * through OnAddGoods, which checks them against the current shop and tab and binds their price
 * button. A tap goes to OnDiamondBuy or OnLeagueBuy, which check the balance and send the request.
 * Currency events redraw the balance and rebind the buttons.
 */
#include "economy/items/ShopFormController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRUnionshop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "messages/LeagueServices.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgPropHelper.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Items.h"

namespace velmora {
namespace {

using EItemTypeTab = ShopFormController::EItemTypeTab;
using Msg::EMoneyType;

int64_t Balance(EMoneyType type) { return ModelManager::Get<UserCurrency>().GetCurrenciesValue(type); }

}  // namespace

void ShopFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Tabs = ItemTabs::Of(m_View);
  for (const auto& [page, tab] : m_Tabs.ByKind) tab->AddTabClickEvent({this, &Self::onSwitchItemTab});
  m_View.ReturnBtn->OnClick.Add(this, [] { UIExtension::CloseUIForm(UIFormId::Shop); });
  m_View.Mask->OnClick.Add(this, [] { UIExtension::CloseUIForm(UIFormId::Shop); });
}

void ShopFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto shopType = OpenedWith<Parameters>(userData);
  if (!shopType) return Close();
  m_eShopType = *shopType;
  m_View.DiamondImage.Object()->SetActive(m_eShopType == EShopType::StDiamondShop);
  m_View.LeagueCoinImage.Object()->SetActive(m_eShopType != EShopType::StDiamondShop);
  if (m_eShopType == EShopType::StDiamondShop) m_View.Text->SetText(Localize("DiamondShop"));
  if (m_eShopType == EShopType::StLeagueShop) m_View.Text->SetText(Localize("LeagueShop"));
  // Selected before TurnTabOn and RefleshUI: the listing filters by this field, and
  // onSwitchItemTab ignores a tab that is already selected.
  m_eSelectItemTab = EItemTypeTab::Resource;
  for (const auto& [page, tab] : m_Tabs.ByKind) m_View.Tab->RegisterTab(*tab);
  m_View.Tab->TurnTabOn(m_Tabs.Resource);
  RefleshUI();
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyInit>(this, &Self::OnCurrencyChange);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::OnCurrencyChange);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyChange);
}

void ShopFormController::OnClose(const UserData& userData) {
  ClearGoods();
  UGuiFormController::OnClose(userData);
  m_View.ShopItemContent.Object()->SetLocalPosition({0, 0, 0});
}

void ShopFormController::RefleshUI() {
  ClearGoods();
  RefleshDimondShopItem();
  RefleshLeagueShopItem();
  RefleshCurrency();
}

void ShopFormController::RequestGoods(const ShopGoods::Param& param) {
  UIEntityBase::Pop<ShopGoods>(m_Listing, param, {&m_Listing, [this](ShopGoods& cell) { OnAddGoods(cell); }});
}

void ShopFormController::RefleshDimondShopItem() {
  if (m_eShopType != EShopType::StDiamondShop) return;
  m_Tabs.Resource->SetTabText(Localize("SlgbagShopTypeName_1"));
  m_Tabs.Speedup->SetTabText(Localize("SlgbagShopTypeName_2"));
  m_Tabs.Battle->SetTabText(Localize("SlgbagShopTypeName_3"));
  m_Tabs.Hero->SetTabText(Localize("SlgbagShopTypeName_4"));
  m_Tabs.Other->SetTabText(Localize("SlgbagShopTypeName_5"));
  // The same tabs serve both shops, so what is hidden here has to be shown again in
  // RefleshLeagueShopItem.
  m_Tabs.Other->Object().SetActive(false);
  for (const DRQuickpurchase& row : TableMgr::Rows<DRQuickpurchase>()) {
    if (row.ShopTag != static_cast<int>(m_eSelectItemTab)) continue;
    RequestGoods({.m_ShopType = EShopType::StDiamondShop,
                  .SlgPropPage = row.ShopTag,
                  .m_GoodsId = row.Id,
                  .ItemId = row.ItemId});
  }
}

void ShopFormController::RefleshLeagueShopItem() {
  if (m_eShopType != EShopType::StLeagueShop) return;
  m_Tabs.NameByKindOfItem();
  m_Tabs.Other->Object().SetActive(true);
  for (const DRUnionshop& row : TableMgr::Rows<DRUnionshop>()) {
    // The tab comes from the item sold, not from the shop row, so a row whose item is missing
    // cannot be placed; it is logged and left out.
    const auto item = TableMgr::FindDataRow<DRSlgprop>(row.ItemId);
    if (!item) {
      Log::Error("drItem == null drGoods.ItemId = {0}", row.ItemId);
      continue;
    }
    if (item->Page != static_cast<int>(m_eSelectItemTab)) continue;
    RequestGoods(
        {.m_ShopType = EShopType::StLeagueShop, .SlgPropPage = item->Page, .m_GoodsId = row.Id, .ItemId = row.ItemId});
  }
}

void ShopFormController::RefleshCurrency() {
  if (m_eShopType == EShopType::StDiamondShop) {
    m_View.CurrencyNum->SetText(NumberFormatUtils::FormatNum(static_cast<float>(Balance(EMoneyType::MtDiamond))));
  } else if (m_eShopType == EShopType::StLeagueShop) {
    m_View.CurrencyNum->SetText(NumberFormatUtils::FormatNum(static_cast<float>(Balance(EMoneyType::MtLeagueCoin))));
  }
}

// A cell can arrive after the shop or tab has changed; one that no longer matches is given back
// before it is stored or shown. Goods asked for under Resource (0), for example, are recycled if
// Battle (2) is now open.
void ShopFormController::OnAddGoods(ShopGoods& entity) {
  const auto& param = entity.GetParam();
  if (param.m_ShopType != m_eShopType || param.SlgPropPage != static_cast<int>(m_eSelectItemTab)) {
    return entity.Recycle();
  }
  entity.SetParent(m_View.ShopItemContent.Object());
  m_ShopGoods.push_back(RefTo(&entity));
  SetShopBtn(entity);
}

void ShopFormController::SetShopBtn(ShopGoods& cell) {
  // Cells pass through here again on each currency event, and Add would stack handlers, so that
  // one tap would buy more than once. The old handlers go first.
  cell.Button1->OnClick.Clear();
  cell.Button2->OnClick.Clear();
  cell.Button2->Object().SetActive(false);
  const int goodsId = cell.GetParam().m_GoodsId;
  const Handle<ShopGoods> target(&cell);
  if (m_eShopType == EShopType::StDiamondShop) {
    // The handler takes the goods id by value and a handle to the cell, whose place on the screen
    // is where the effect starts.
    cell.Button1->OnClick.Add(this, [this, goodsId, target] { OnDiamondBuy(goodsId, 1, *target); });
  } else if (m_eShopType == EShopType::StLeagueShop) {
    cell.Button1->OnClick.Add(this, [this, goodsId, target] { OnLeagueBuy(goodsId, 1, *target); });
  }
}

void ShopFormController::onSwitchItemTab(CommonTab& tab, const PointerEventData& /*pointerData*/) {
  // The tab is recognised by its address. One that is not among this form's tabs, or is already
  // open, changes nothing.
  const auto found = std::ranges::find_if(m_Tabs.ByKind, [&](const auto& entry) { return entry.second.Get() == &tab; });
  if (found == m_Tabs.ByKind.end() || found->first == m_eSelectItemTab) return;
  m_eSelectItemTab = found->first;
  RefleshUI();
}

void ShopFormController::OnCurrencyChange() {
  RefleshCurrency();
  for (const auto& cell : m_ShopGoods) SetShopBtn(*cell);
}

void ShopFormController::ClearGoods() {
  // The listing ends first so that no late cell joins the emptied list. The exchange takes the
  // cells out before they are recycled, so m_ShopGoods does not hold a recycled cell meanwhile.
  m_Listing.End();
  for (const auto& cell : std::exchange(m_ShopGoods, {})) cell->Recycle();
}

void ShopFormController::OnDiamondBuy(int tableId, int num, ShopGoods& cell) {
  const auto row = TableMgr::FindDataRow<DRQuickpurchase>(tableId);
  if (!row) return Log::Error("drQucikpurchase == null tableId = {0}", tableId);
  // The total is worked out in 64 bits, so it is not bound to the range of an int. A balance equal
  // to the price is enough: at a price of 50, 49 is refused and 50 goes on.
  if (Balance(EMoneyType::MtDiamond) < int64_t{num} * row->Price) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  }
  // The effect starts without waiting for an answer to the purchase request, which is sent after
  // it.
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(row->ItemId, 1, Utility::UI::RectTransform2ScreenP(cell.PropTrs()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
  UserBagModel::NcQuickBuySlgProp(tableId, num);
}

void ShopFormController::OnLeagueBuy(int tableId, int num, ShopGoods& cell) {
  // Membership is checked ahead of the row and the price, so a player without a league gets that
  // message whatever the balance.
  if (ModelManager::Get<League>().LeagueId == 0) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotInLeague);
  const auto row = TableMgr::FindDataRow<DRUnionshop>(tableId);
  if (!row) return Log::Error("drGoods == null tableId = {0}", tableId);
  // Each league row names its own currency, so the balance and the error message both follow
  // MoneyType instead of assuming league coins.
  const auto currency = static_cast<EMoneyType>(row->MoneyType);
  if (Balance(currency) < int64_t{num} * row->MoneyNum) {
    return ErrorCodeManager::ShowMessage(SlgPropHelper::GetNotEntoghtErrorCode(currency));
  }
  League::NcLeagueShopBuy(tableId, num);
  ShowEffect(tableId, num, Utility::UI::RectTransform2ScreenP(cell.PropTrs()));
}

// Reads the row and the balance anew, and shows nothing when the row is missing or the balance is
// below the price.
void ShopFormController::ShowEffect(int tableId, int num, Vector2 srcPos) {
  const auto row = TableMgr::FindDataRow<DRUnionshop>(tableId);
  if (!row || Balance(static_cast<EMoneyType>(row->MoneyType)) < int64_t{num} * row->MoneyNum) return;
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(row->ItemId, 1, srcPos);
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace velmora
