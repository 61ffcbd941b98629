/*
 * Lists the products of the current payment channel and shows the player's diamonds above them.
 * RefleshUI builds the cells at opening, and each one joins m_ChargeGoods through OnAddGoods when
 * it is ready. Later events rewrite only the diamond count or the pay info of the listed cells,
 * without a new listing.
 */
#include "economy/purchase/ChargeShopFormController.h"

#include "core/widgets/CommonButton.h"
#include "data/ChargeUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"
#include "economy/purchase/ChargeGoods.h"
#include "engine/ui/Text.h"
#include "game/sdk/PlatformSDK.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/shop/Charge.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Purchase.h"

namespace velmora {

void ChargeShopFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, [] { UIExtension::CloseUIForm(UIFormId::ChargeShop); });
}

void ChargeShopFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefleshUI();
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyInit>(this, &Self::OnCurrencyChange);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::OnCurrencyChange);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyChange);
  // A new currency changes the prices and a payment can change the first purchase marks, so both
  // events lead to the same redraw.
  WhileOpen().Subscribe<Charge::EAChangeCurrencyType>(this, &Self::OnPayInfoChange);
  WhileOpen().Subscribe<PlatformSDK::EAPayResult>(this, &Self::OnPayInfoChange);
}

void ChargeShopFormController::OnClose(const UserData& userData) {
  ClearGoods();
  UGuiFormController::OnClose(userData);
}

void ChargeShopFormController::RefleshUI() {
  ClearGoods();
  OnCurrencyChange();
  const int channel = static_cast<int>(ChargeUtil::ChargeChannel());
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    // Only rows of type 0 for this channel are listed.
    if (row.Type != 0 || row.ChannelType != channel) continue;
    UIEntityBase::Pop<ChargeGoods>(m_Listing, Ptr<const DRRechargetable>(&row),
                                   {&m_Listing, [this](ChargeGoods& cell) { OnAddGoods(cell); }});
  }
}

void ChargeShopFormController::OnAddGoods(ChargeGoods& entity) {
  entity.SetParent(m_View.ShopItemContent.Object());
  // OnPayInfoChange and ClearGoods reach the cells through this list.
  m_ChargeGoods.push_back(RefTo(&entity));
}

void ChargeShopFormController::OnCurrencyChange() {
  const auto diamonds = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond);
  m_View.CurrencyNum->SetText(NumberFormatUtils::FormatNum(static_cast<float>(diamonds)));
}

void ChargeShopFormController::OnPayInfoChange() {
  // A cell still loading is not listed yet; it reads its price in its own Setup.
  for (const auto& cell : m_ChargeGoods) cell->RefleshPayInfo();
}

void ChargeShopFormController::ClearGoods() {
  // Loading stops first, so no late cell can join the list after it has been emptied.
  m_Listing.End();
  // The member is emptied before the first cell is recycled, so it never holds a cell that has
  // gone back. On a first opening there is nothing to do.
  for (const auto& cell : std::exchange(m_ChargeGoods, {})) cell->Recycle();
}

}  // namespace velmora
