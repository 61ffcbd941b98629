#include "economy/purchase/WeekCardFormController.h"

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
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/shop/Charge.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

constexpr int kWeekDays = 7;
constexpr int kWeekCardType = 1;

Charge& Purchases() { return ModelManager::Get<Charge>(); }
int Channel() { return static_cast<int>(ChargeUtil::ChargeChannel()); }

}  // namespace

void WeekCardFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_BtnRechrage = m_View.BtnRechrage;
  m_LabPrice = m_View.LabPrice;
  m_FirstGrid = m_View.FirstGrid.Object();
  m_DailyGrid = m_View.DailyGrid.Object();
  m_TotalGrid = m_View.TotalGrid.Object();
  m_LabMoney = m_View.LabMoney;
  m_First = m_View.First.Object();
  m_Normal = m_View.Normal.Object();
  m_NormalTotalGrid = m_View.NormalTotalGrid.Object();
  m_NormalDailyGrid = m_View.NormalDailyGrid.Object();
  m_BtnReceive = m_View.BtnReceive;
  m_LabDays = m_View.LabDays;
  m_CountDown = m_View.CountDown.Object();
  m_RedPoint = m_View.RedPoint.Object();
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    if (row.ChannelType == Channel() && row.Type == kWeekCardType) {
      m_WeekCardRecharge = &row;
      break;
    }
  }
  m_BtnRechrage->OnClick.Add(this, &WeekCardFormController::RechargeClick);
  m_BtnReceive->OnClick.Add(this, &WeekCardFormController::ReceiveClick);
  m_BtnReceive->Object().SetActive(false);
}

void WeekCardFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  ActivityDataModel::NcWeekCard();
  m_Items.End();
  m_BtnRechrage->Object().SetActive(m_WeekCardRecharge != nullptr);
  if (!m_WeekCardRecharge) return;
  const DRRechargetable& card = *m_WeekCardRecharge;
  auto& charge = Purchases();
  m_LabPrice->SetText(charge.GetPrice(card.RechargeID));
  m_LabMoney->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(card.ItemNum)));
  const bool first = charge.CheckFirstCharge(ChargeUtil::GetProductId(card.RechargeID));
  m_First->SetActive(first);
  m_Normal->SetActive(!first);
  ShowRewards(LootUtil::GetLootGoodListStatic(card.FirstFreeType, card.FirstFreeID), m_FirstGrid);
  auto daily = LootUtil::GetLootGoodListStatic(card.DailyType, card.DailyID);
  ShowRewards(daily, m_DailyGrid);
  ShowRewards(daily, m_NormalDailyGrid);
  for (LootResult& entry : daily) entry.Num *= kWeekDays;
  ShowRewards(daily, m_TotalGrid);
  ShowRewards(daily, m_NormalTotalGrid);
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::WeekCard, m_RedPoint);
}

void WeekCardFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Items.End();
}

void WeekCardFormController::ShowRewards(const std::vector<LootResult>& lootRewards,
                                         const Handle<SceneObject>& parent) {
  FillLootCells(m_Items, parent, lootRewards);
}

void WeekCardFormController::RechargeClick() {
  if (m_WeekCardRecharge) Purchases().TryPay(ChargeUtil::GetProductId(m_WeekCardRecharge->RechargeID));
}

void WeekCardFormController::ReceiveClick() { ActivityDataModel::NcWeekCardReceiveAward(); }

void WeekCardFormController::On(const Msg::NsWeekCard& message) {
  m_BtnReceive->Object().SetActive(message.Days > 0);
  m_BtnReceive->SetEnable(!message.Received);
  m_CountDown->SetActive(message.Days > 0);
  m_LabDays->SetText(std::to_string(message.Days));
}

void WeekCardFormController::On(const Msg::NsWeekCardRecharge& message) {
  if (!m_WeekCardRecharge) return;
  const DRRechargetable& card = *m_WeekCardRecharge;
  m_First->SetActive(false);
  m_Normal->SetActive(true);
  LootResult diamonds{.Id = static_cast<int>(Msg::EMoneyType::MtDiamond), .Type = EnumValue(LootGoodsType::Money)};
  std::vector<LootResult> shown;
  if (message.IsFirst) {
    diamonds.Num = card.ItemNum + card.FirstDimonCount;
    shown = LootUtil::GetLootGoodListStatic(card.FirstFreeType, card.FirstFreeID);
  } else {
    diamonds.Num = card.ItemNum;
  }
  shown.push_back(diamonds);
  UIExtension::OpenUIForm(UIFormId::ItemGet, shown);
}

void WeekCardFormController::On(const Msg::NsWeekCardReceiveAward& /*message*/) { m_BtnReceive->SetEnable(false); }

}  // namespace velmora
