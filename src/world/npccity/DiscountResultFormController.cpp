/*
 * Shows a purchase's original price beside the price paid, and passes the same result on to the
 * ExchangeResult form when it closes.
 */
#include "world/npccity/DiscountResultFormController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Npccity.h"

namespace velmora {

void DiscountResultFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  m_View.Bind(RC());
  BindMerchant(m_View.BossAvatar, m_View.BossName);
  m_View.Confirm->OnClick.Add(this, &DiscountResultFormController::Close);
}

void DiscountResultFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  if (!HasResult()) return;
  m_View.OriginalPriceValue->SetText(std::to_string(m_Result.OriginalPrice));
  m_View.DiscountPriceValue->SetText(std::to_string(m_Result.BuyAmount));
}

void DiscountResultFormController::OnClose(const UserData& userData) {
  TradeRouteFormBase::OnClose(userData);
  // Runs after the base's OnClose, so the result must survive that call. A form opened without a
  // result opens nothing further.
  if (HasResult()) UIExtension::OpenUIForm(UIFormId::ExchangeResult, m_Result);
}

}  // namespace velmora
