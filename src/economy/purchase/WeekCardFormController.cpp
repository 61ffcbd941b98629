/*
 * Sells the week card and hands out its daily gift. OnInit picks the product row for the current
 * channel, and OnOpen registers the message handlers, asks for the card's state and fills the
 * price and reward grids from that row. The replies then drive the rest: the days left, the
 * receive button, and the reward window after a purchase. Clicks only send requests, so the screen
 * changes when a message comes back and not on the click itself.
 */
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
// Cast to int because the table stores the channel as a plain number.
int Channel() { return static_cast<int>(ChargeUtil::ChargeChannel()); }

}  // namespace

void WeekCardFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The first row matching both channel and type wins. Without a match the pointer stays null, and
  // the methods that need the product check for that.
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    if (row.ChannelType == Channel() && row.Type == kWeekCardType) {
      m_WeekCardRecharge = &row;
      break;
    }
  }
  m_View.BtnRechrage->OnClick.Add(this, &WeekCardFormController::RechargeClick);
  m_View.BtnReceive->OnClick.Add(this, &WeekCardFormController::ReceiveClick);
  // Hidden until an NsWeekCard message reports days left; nothing else in this class shows the
  // button.
  m_View.BtnReceive->Object().SetActive(false);
}

void WeekCardFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The handlers are registered before the request goes out, so the reply finds them in place.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  ActivityDataModel::NcWeekCard();
  // Cells of an earlier opening go first, even when there is no card to sell and the method
  // returns below.
  m_Items.End();
  m_View.BtnRechrage->Object().SetActive(m_WeekCardRecharge != nullptr);
  if (!m_WeekCardRecharge) return;
  const DRRechargetable& card = *m_WeekCardRecharge;
  auto& charge = Purchases();
  m_View.LabPrice->SetText(charge.GetPrice(card.RechargeID));
  m_View.LabMoney->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(card.ItemNum)));
  // Decides between the two layouts, of which exactly one is visible. The grids of both are filled
  // below, so a purchase made while the form is open only has to switch them.
  const bool first = charge.CheckFirstCharge(ChargeUtil::GetProductId(card.RechargeID));
  m_View.First.Object()->SetActive(first);
  m_View.Normal.Object()->SetActive(!first);
  ShowRewards(LootUtil::GetLootGoodListStatic(card.FirstFreeType, card.FirstFreeID), m_View.FirstGrid.Object());
  auto daily = LootUtil::GetLootGoodListStatic(card.DailyType, card.DailyID);
  ShowRewards(daily, m_View.DailyGrid.Object());
  ShowRewards(daily, m_View.NormalDailyGrid.Object());
  // The same list is reused for the totals, so both daily grids must be filled before this loop. A
  // daily gift of 100 becomes 700 here.
  for (LootResult& entry : daily) entry.Num *= kWeekDays;
  ShowRewards(daily, m_View.TotalGrid.Object());
  ShowRewards(daily, m_View.NormalTotalGrid.Object());
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::WeekCard, m_View.RedPoint.Object());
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
  // Days above zero show the button and the countdown; Received only disables the button. With 3
  // days left and today's gift taken, the button is visible but cannot be pressed.
  m_View.BtnReceive->Object().SetActive(message.Days > 0);
  m_View.BtnReceive->SetEnable(!message.Received);
  m_View.CountDown.Object()->SetActive(message.Days > 0);
  m_View.LabDays->SetText(std::to_string(message.Days));
}

void WeekCardFormController::On(const Msg::NsWeekCardRecharge& message) {
  if (!m_WeekCardRecharge) return;
  const DRRechargetable& card = *m_WeekCardRecharge;
  // The card is bought now, so the first-purchase layout gives way without a new opening.
  m_View.First.Object()->SetActive(false);
  m_View.Normal.Object()->SetActive(true);
  LootResult diamonds{.Id = static_cast<int>(Msg::EMoneyType::MtDiamond), .Type = EnumValue(LootGoodsType::Money)};
  std::vector<LootResult> shown;
  // The message, not the local first-charge check, decides what is shown. With ItemNum 300 and
  // FirstDimonCount 50, a first purchase shows its free gifts and 350 diamonds, a later one just
  // 300 diamonds.
  if (message.IsFirst) {
    diamonds.Num = card.ItemNum + card.FirstDimonCount;
    shown = LootUtil::GetLootGoodListStatic(card.FirstFreeType, card.FirstFreeID);
  } else {
    diamonds.Num = card.ItemNum;
  }
  shown.push_back(diamonds);
  UIExtension::OpenUIForm(UIFormId::ItemGet, shown);
}

// Today's gift is taken, so the button is disabled at once; the day count waits for the next
// NsWeekCard.
void WeekCardFormController::On(const Msg::NsWeekCardReceiveAward& /*message*/) { m_View.BtnReceive->SetEnable(false); }

}  // namespace velmora
