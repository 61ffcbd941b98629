/*
 * Shows one row of the recharge table as a shop cell whose button pays for the row's product.
 * Setup draws everything, RefleshPayInfo later redraws only the price and the first purchase mark,
 * and Recycle clears the row and the click handler for the next use.
 */
#include "economy/purchase/ChargeGoods.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/ChargeUtil.h"
#include "data/rows/DRRechargetable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/shop/Charge.h"

namespace velmora {

void ChargeGoods::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
}

void ChargeGoods::Setup(const UserData& data) {
  UIEntityBase::Setup(data);
  const auto row = data.As<Ptr<const DRRechargetable>>();
  // With no row m_DR stays null, and RefleshPayInfo skips the cell.
  if (!row || !*row) return;
  m_DR = *row;
  auto& charge = ModelManager::Get<Charge>();
  // The price and the product are found by the row's recharge id, which need not be its own id.
  m_View.ButtonText->SetText(charge.GetPrice(m_DR->RechargeID));
  m_View.CurrencyNum->SetText(std::to_string(m_DR->ItemNum));
  Utility::SetSprite(m_View.Image, AssetUtility::GetCardIconAsset(m_DR->Icon));
  const std::string productId = ChargeUtil::GetProductId(m_DR->RechargeID);
  m_View.FirstCharge.Object()->SetActive(charge.CheckFirstCharge(productId));
  m_View.Name->SetText(m_DR->Name);
  // The handler holds its own copy of the product id. It lasts until Recycle clears it; otherwise
  // a reused cell would also order its former product.
  m_View.Button1->OnClick.Add(this, [productId] { ModelManager::Get<Charge>().TryPay(productId); });
}

void ChargeGoods::RefleshPayInfo() {
  if (!m_DR) return;
  auto& charge = ModelManager::Get<Charge>();
  m_View.ButtonText->SetText(charge.GetPrice(m_DR->RechargeID));
  m_View.FirstCharge.Object()->SetActive(charge.CheckFirstCharge(ChargeUtil::GetProductId(m_DR->RechargeID)));
}

void ChargeGoods::Recycle() {
  m_DR = nullptr;
  // The button is unset until Init has bound the view.
  if (m_View.Button1) m_View.Button1->OnClick.Clear();
  UIEntityBase::Recycle();
}

}  // namespace velmora
