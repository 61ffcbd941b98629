/*
 * Shows a cost with a text and runs the caller's action once the player confirms. OnOpen keeps the
 * parameters that RefreshCost and Confirm work from. Each change of the bag or the currency
 * redraws the cost and sets anew whether the confirm button is enabled.
 */
#include "economy/ConfirmCostSlgPropFormController.h"

#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "panels/items/SlgPropHelper.h"

namespace velmora {
namespace {

using Self = ConfirmCostSlgPropFormController;

}  // namespace

void ConfirmCostSlgPropFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // Must precede the button handlers, which are attached to the elements bound here.
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.ConfimBtn->OnClick.Add(this, &Self::Confirm);
}

void ConfirmCostSlgPropFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  // Without parameters there is nothing to ask, so the form closes before it fills any text or
  // subscribes.
  if (!param) return Close();
  m_Param = *param;
  m_View.BtnText->SetText(m_Param.m_BtnText);
  m_View.InfoText->SetText(m_Param.m_Desc);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::RefreshCost);
  // The currency matters as well as the bag, because missing items can be paid for at their price.
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::RefreshCost);
  RefreshCost();
}

void ConfirmCostSlgPropFormController::RefreshCost() {
  // One call both fills the three cost elements and tells whether the player can pay.
  const bool canPay =
      SlgPropHelper::CostSlgprop(m_Param.m_ItemId, m_Param.m_ItemNum, m_View.CostIcon, m_View.CostInfo, m_View.CostNum);
  m_View.ConfimBtn->SetEnable(canPay);
}

void ConfirmCostSlgPropFormController::Confirm() {
  m_Param.m_Comfirm();
  // The action may itself have closed this form, so it is closed only if still open.
  if (IsOpen()) Close();
}

ConfirmCostSlgPropFormController::Parameters ConfirmCostSlgPropFormController::Sample() {
  return ConfirmCostParam{1002, 2, "Use", FormControllerRegistry::kLongSampleText};
}

}  // namespace velmora
