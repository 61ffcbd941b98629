#include "economy/purchase/RechargeOfferForms.h"

#include <limits>

#include "core/widgets/CommonButton.h"
#include "data/ChargeUtil.h"
#include "data/LootUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/shop/Charge.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

constexpr int kWeekDays = 7;
constexpr int kWeekCardType = 1;

Charge& Purchases() { return ModelManager::Get<Charge>(); }
int Channel() { return static_cast<int>(ChargeUtil::ChargeChannel()); }

std::vector<LootResult> FirstRechargeLoot() {
  return LootUtil::GetLootGoodListStatic(LootGoodsType::LootFix, GetIntConst(TableConst::FirstChargeLoot));
}

void Fill(Scope& scope, const Handle<SceneObject>& parent, const std::vector<LootResult>& loot) {
  std::vector<SlgBagPropNew::Param> cells;
  for (const LootResult& entry : loot) cells.push_back(SlgBagPropNew::Param::Of(entry));
  SlgBagPropNew::Fill(scope, parent, cells);
}

}  // namespace

// ---- the first recharge ----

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
  m_Grid = RC().Get("Grid");
  m_BtnRechrage = RC().Get<CommonButton>("BtnRechrage");
  m_BtnPreview = RC().Get<CommonButton>("BtnPreview");
  m_LabPrice = RC().Get<Text>("LabPrice");
  m_BtnReceive = RC().Get<CommonButton>("BtnReceive");
  m_ReceiveRedPoint = RC().Get("ReceiveRedPoint");
  m_MinRecharge = PickMinRecharge();
  m_BtnRechrage->OnClick.Add(this, &Self::RechargeClick);
  m_BtnPreview->OnClick.Add(this, &Self::PreviewClick);
  m_BtnReceive->OnClick.Add(this, &Self::ReceiveClick);
}

void FirstRechargeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Charge& charge = Purchases();
  m_BtnRechrage->Object().SetActive(charge.IsFirstCharge() && m_MinRecharge != nullptr);
  m_BtnReceive->Object().SetActive(!charge.IsFirstCharge() && !charge.ReceiveAward);
  m_LabPrice->SetText(m_MinRecharge ? charge.GetPrice(m_MinRecharge->RechargeID) : "");
  ShowRewards();
  WhileOpen().Subscribe<Charge::EAPaySuccess>(this, &Self::OnPayInfoChange);
  WhileOpen().Subscribe<Charge::EAReceiveFirstReward>(this, &Self::OnReceiveReward);
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::FirstRecharge, m_ReceiveRedPoint);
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
  Fill(m_Items, m_Grid, loot);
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

void FirstRechargeFormController::ReceiveClick() { HotfixMain::NetHelper().Send(Msg::NcReceiveFirstReward()); }

void FirstRechargeFormController::OnPayInfoChange() {
  m_BtnRechrage->Object().SetActive(false);
  m_BtnReceive->Object().SetActive(!Purchases().ReceiveAward);
}

void FirstRechargeFormController::OnReceiveReward() {
  UIExtension::OpenUIForm(UIFormId::ItemGet, FirstRechargeLoot());
  m_BtnReceive->Object().SetActive(false);
  Close();
}

// ---- the week card ----

void WeekCardFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_BtnRechrage = RC().Get<CommonButton>("BtnRechrage");
  m_LabPrice = RC().Get<Text>("LabPrice");
  m_FirstGrid = RC().Get("FirstGrid");
  m_DailyGrid = RC().Get("DailyGrid");
  m_TotalGrid = RC().Get("TotalGrid");
  m_LabMoney = RC().Get<Text>("LabMoney");
  m_First = RC().Get("First");
  m_Normal = RC().Get("Normal");
  m_NormalTotalGrid = RC().Get("NormalTotalGrid");
  m_NormalDailyGrid = RC().Get("NormalDailyGrid");
  m_BtnReceive = RC().Get<CommonButton>("BtnReceive");
  m_LabDays = RC().Get<Text>("LabDays");
  m_CountDown = RC().Get("CountDown");
  m_RedPoint = RC().Get("RedPoint");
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
  HotfixMain::NetHelper().Send(Msg::NcWeekCard());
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
  Fill(m_Items, parent, lootRewards);
}

void WeekCardFormController::RechargeClick() {
  if (m_WeekCardRecharge) Purchases().TryPay(ChargeUtil::GetProductId(m_WeekCardRecharge->RechargeID));
}

void WeekCardFormController::ReceiveClick() { HotfixMain::NetHelper().Send(Msg::NcWeekCardReceiveAward()); }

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
