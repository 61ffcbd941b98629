#include "economy/purchase/FirstRechargeFormController.h"

#include <limits>

#include "core/widgets/CommonButton.h"
#include "data/ChargeUtil.h"
#include "data/LootUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"
#include "economy/purchase/OfferLoot.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "messages/Recharge.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/shop/Charge.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

Charge& Purchases() { return ModelManager::Get<Charge>(); }
int Channel() { return static_cast<int>(ChargeUtil::ChargeChannel()); }

std::vector<LootResult> FirstRechargeLoot() {
  return LootUtil::GetLootGoodListStatic(LootGoodsType::LootFix, GetIntConst(TableConst::FirstChargeLoot));
}

}  // namespace

Ptr<const DRRechargetable> FirstRechargeFormController::PickMinRecharge() {
  Ptr<const DRRechargetable> best;
  int fewest = std::numeric_limits<int>::max();
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    if (row.ChannelType != Channel() || row.ItemNum >= fewest) continue;
    fewest = row.ItemNum;
    best = &row;
  }
  return best;
}

void FirstRechargeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_MinRecharge = PickMinRecharge();
  m_View.BtnRechrage->OnClick.Add(this, &Self::RechargeClick);
  m_View.BtnPreview->OnClick.Add(this, &Self::PreviewClick);
  m_View.BtnReceive->OnClick.Add(this, &Self::ReceiveClick);
}

void FirstRechargeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Charge& charge = Purchases();
  m_View.BtnRechrage->Object().SetActive(charge.IsFirstCharge() && m_MinRecharge != nullptr);
  m_View.BtnReceive->Object().SetActive(!charge.IsFirstCharge() && !charge.ReceiveAward);
  m_View.LabPrice->SetText(m_MinRecharge ? charge.GetPrice(m_MinRecharge->RechargeID) : "");
  ShowRewards();
  WhileOpen().Subscribe<Charge::EAPaySuccess>(this, &Self::OnPayInfoChange);
  WhileOpen().Subscribe<Charge::EAReceiveFirstReward>(this, &Self::OnReceiveReward);
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::FirstRecharge, m_View.ReceiveRedPoint.Object());
}

void FirstRechargeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Items.End();
}

void FirstRechargeFormController::ShowRewards() {
  m_Items.End();
  const auto loot = FirstRechargeLoot();
  for (const LootResult& entry : loot) {
    if (entry.GoodsType() == LootGoodsType::Slghero) m_HeroId = entry.Id;
  }
  FillLootCells(m_Items, m_View.Grid.Object(), loot);
}

void FirstRechargeFormController::RechargeClick() {
  // The product is named by the row's recharge id, which need not be its own id.
  if (m_MinRecharge) Purchases().TryPay(ChargeUtil::GetProductId(m_MinRecharge->RechargeID));
}

void FirstRechargeFormController::PreviewClick() {
  UIExtension::OpenUIForm(
      UIFormId::HeroDetails,
      HeroDetailOpenParam{.HeroId = m_HeroId, .OpenType = OpenHeroDetailType::HeroSelect, .Initialized = true});
}

void FirstRechargeFormController::ReceiveClick() { Charge::NcReceiveFirstReward(); }

void FirstRechargeFormController::OnPayInfoChange() {
  m_View.BtnRechrage->Object().SetActive(false);
  m_View.BtnReceive->Object().SetActive(!Purchases().ReceiveAward);
}

void FirstRechargeFormController::OnReceiveReward() {
  UIExtension::OpenUIForm(UIFormId::ItemGet, FirstRechargeLoot());
  m_View.BtnReceive->Object().SetActive(false);
  Close();
}

}  // namespace velmora
