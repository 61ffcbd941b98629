/*
 * Runs the draw form of a single pub, from the price check to the request and the form that shows
 * the rewards. A draw button asks CheckCostEnough, which either lets the request go at once or
 * opens a dialog and stores in m_ConfirmAction what its confirm button will do. Each request locks
 * the draw buttons through m_WaitResult until a timer lifts it. Results arrive as an event, and a
 * wish to draw again comes back as another event that takes the same path as the buttons. Most
 * methods test m_DrPub, because an opening without a valid pub leaves it null.
 */
#include "economy/draw/LuckDrawFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRPub.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/shop/LuckDrawModel.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Draw.h"
#include "ui/ids/economy/Purchase.h"

namespace velmora {
namespace {

int64_t Tickets(const DRPub& pub) { return ModelManager::Get<UserBagModel>().GetItemNumById(pub.Item); }
int64_t Money(const DRPub& pub) {
  return ModelManager::Get<UserCurrency>().GetCurrenciesValue(static_cast<Msg::EMoneyType>(pub.Moneytype));
}
std::string Short(int64_t count) { return NumberFormatUtils::FormatNum2String(static_cast<float>(count)); }

// An item without a table row leaves the picture as it was.
void SetTicketIcon(const Handle<Image>& image, const DRPub& pub) {
  if (const auto ticket = TableMgr::FindDataRow<DRSlgprop>(pub.Item)) {
    Utility::SetSprite(image, AssetUtility::GetSlgPropIconAsset(ticket->Texture));
  }
}

}  // namespace

LuckDrawFormController::Parameters LuckDrawFormController::Sample() {
  return MakeRef<LuckDrawModel::LuckDrawInfo>(Msg::PBLuckDrawInfo({.LuckDrawTableId = 1, .IsOpen = 1}));
}

// Only the shortfall is paid for, and the product is widened to 64 bits before it is formed. With
// 1 ticket a draw, 10 draws, 4 tickets owned and a price of 100, the need is 10, 6 are missing and
// 600 is due. Owning enough gives 0, so the result does not turn negative.
int64_t LuckDrawFormController::PayFor(const DRPub& pub, int num, int64_t owned) {
  const int64_t need = int64_t{num} * pub.Itemnum;
  return owned >= need ? 0 : (need - owned) * pub.Moneynum;
}

void LuckDrawFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgrView.Object());
  // These names are the ones OnGuideTouch compares with, so a change has to be made in both
  // places.
  m_GuideNodeMgr->AddNode("touch_LuckDraw_btn", m_View.BtnOnce.Object());
  m_GuideNodeMgr->AddNode("touch_LuckDraw_close", m_View.Close_Btn.Object());
  m_View.BtnOnce->OnClick.Add(this, &Self::BtnOnceClick);
  m_View.BtnTen->OnClick.Add(this, &Self::BtnTenClick);
  m_View.BtnDetail->OnClick.Add(this, &Self::BtnDetailClick);
  m_View.BtnCancel->OnClick.Add(this, &Self::BtnCancelClick);
  m_View.BtnConfirmClose->OnClick.Add(this, &Self::BtnCancelClick);
  m_View.BtnConfirm->OnClick.Add(this, &Self::BtnConfirmClick);
}

void LuckDrawFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& info = *found;
  // An empty reference is as good as an unknown id here: both give no pub, and the form closes
  // before it shows or subscribes to anything.
  m_DrPub = info ? TableMgr::FindDataRow<DRPub>(info->TableId) : nullptr;
  if (!m_DrPub) {
    Log::Error("The draw form needs a pub.");
    return Close();
  }
  const DRPub& pub = *m_DrPub;
  if (const auto money = TableMgr::FindDataRow<DRSlgcurrency>(pub.Moneytype)) {
    Utility::SetSprite(m_View.MoneyOwnIcon, AssetUtility::GetCardIconAsset(money->Icon));
    // The counts read "×N", so the pay dialog shows what each one counts beside it.
    Utility::SetSprite(m_View.PayMoneyIcon, AssetUtility::GetCardIconAsset(money->Icon));
  }
  SetTicketIcon(m_View.PayOwnIcon, pub);
  SetTicketIcon(m_View.PropOwnIcon, pub);
  SetTicketIcon(m_View.OnceCostIcon, pub);
  SetTicketIcon(m_View.TenCostIcon, pub);
  OnCurrencyRefresh();
  OnItemRefresh();
  m_View.LabTenCost->SetText(Localize("LuckDrawCard09", pub.Itemnum * 10));
  Utility::SetSprite(m_View.Icon, AssetUtility::GetLuckDrawCard(pub.CardDetailsBg));
  // The state of an earlier opening is cleared before CheckOnceFree, which leaves m_Free alone for
  // a pub without a free round. Without this, such a pub could inherit the free draw of the one
  // shown before.
  m_Free = false;
  m_WaitResult = false;
  m_View.Confirm.Object()->SetActive(false);
  CheckOnceFree(*info);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::OnItemRefresh);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyRefresh);
  WhileOpen().Subscribe<LuckDrawModel::UserLuckDrawInfosRefresh>(this, &Self::OnUserLuckDrawInfosRefresh);
  WhileOpen().Subscribe<LuckDrawModel::EALuckDrawResult>(this, &Self::OnLuckDrawResult);
  WhileOpen().Subscribe<EALuckDrawContinue>(this, &Self::ELuckDrawContinue);
}

void LuckDrawFormController::OnClose(const UserData& userData) {
  // A timer left from this opening could otherwise run out during the next one and lift that
  // opening's lock too early.
  GameCore::Timer().RemoveTask(Action(this, &Self::TimeTaskCallback));
  m_ConfirmAction = {};
  UGuiFormController::OnClose(userData);
}

// The guide's touch goes through the button's own handler, so the lock and the price check hold
// for it as well.
void LuckDrawFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_LuckDraw_btn") return BtnOnceClick();
  if (evt == "touch_LuckDraw_close") Close();
}

void LuckDrawFormController::BtnOnceClick() {
  if (CheckCostEnough(1)) LuckDrawOne();
}

void LuckDrawFormController::BtnTenClick() {
  if (CheckCostEnough(10)) LuckDrawTen();
}

void LuckDrawFormController::BtnDetailClick() { UIExtension::OpenUIForm(UIFormId::LuckDrawPreview, m_DrPub); }

// The stored draw goes straight to Send. Coming back through CheckCostEnough would find the
// tickets still short and open the dialog again.
void LuckDrawFormController::BtnConfirmClick() {
  if (m_ConfirmAction) m_ConfirmAction();
  m_View.Confirm.Object()->SetActive(false);
}

void LuckDrawFormController::BtnCancelClick() { m_View.Confirm.Object()->SetActive(false); }

// True means the caller may send now. False means that a request is still locked, that there is no
// pub, or that the dialog has opened and carries the draw on from there.
bool LuckDrawFormController::CheckCostEnough(int num) {
  if (m_WaitResult || !m_DrPub) return false;
  // The free round covers a single draw; ten are paid for in full even while it is there.
  if (num == 1 && m_Free) return true;
  m_ConfirmAction = {};
  const DRPub& pub = *m_DrPub;
  const int64_t owned = Tickets(pub);
  if (owned >= int64_t{num} * pub.Itemnum) return true;
  const int64_t pay = PayFor(pub, num, owned);
  m_View.LabOwnItem->SetText(Localize("LuckDrawCard09", owned));
  m_View.LabPayMoney->SetText(Localize("LuckDrawCard09", pay));
  // When the money falls short too, confirming leads to the charge shop instead of a draw. With
  // 600 due, owning 600 is enough and 599 is not.
  if (Money(pub) < pay) {
    m_View.LabPayDes->SetText(Localize("LuckDrawCard20"));
    m_ConfirmAction = Action(this, &Self::GotoCharge);
  } else {
    m_View.LabPayDes->SetText(Localize("LuckDrawCard19"));
    m_ConfirmAction = num == 1 ? Action(this, &Self::LuckDrawOne) : Action(this, &Self::LuckDrawTen);
  }
  m_View.Confirm.Object()->SetActive(true);
  return false;
}

void LuckDrawFormController::LuckDrawOne() { Send(1); }

void LuckDrawFormController::LuckDrawTen() { Send(10); }

// Any count other than 1 is sent as a draw of ten. Without a pub nothing is sent, and the lock is
// not set either.
void LuckDrawFormController::Send(int times) {
  if (!m_DrPub) return;
  if (times == 1) {
    LuckDrawModel::NcLuckDrawOneCup(m_DrPub->Id);
  } else {
    LuckDrawModel::NcLuckDrawTenCup(m_DrPub->Id);
  }
  m_WaitResult = true;
  // The answer does not lift the lock: only the time does.
  GameCore::Timer().AddTask(kDrawLockSeconds, false, Action(this, &Self::TimeTaskCallback));
}

void LuckDrawFormController::GotoCharge() { UIExtension::OpenUIForm(UIFormId::ChargeShop); }

// Runs at opening and again whenever the model's infos are refreshed, so using up the free round
// brings the ticket price back. The free label and the price take turns in the same place of the
// form's state: one is shown exactly when the other is hidden.
void LuckDrawFormController::CheckOnceFree(const LuckDrawModel::LuckDrawInfo& info) {
  if (!m_DrPub) return;
  if (m_DrPub->Timecd >= 1) m_Free = info.NextFreeDownTime() == 0;
  m_View.RedPoint.Object()->SetActive(m_Free);
  m_View.LabFree.Object()->SetActive(m_Free);
  m_View.OnceCost.Object()->SetActive(!m_Free);
  m_View.LabOnceCost->SetText(Localize("LuckDrawCard09", m_Free ? 0 : m_DrPub->Itemnum));
}

void LuckDrawFormController::OnLuckDrawResult(const LuckDrawModel::EALuckDrawResult& e) {
  // The list is copied out of the event, so the form is handed a plain vector of rewards rather
  // than the event itself.
  const std::vector<LuckDrawReward> rewards = e.Items;
  UIExtension::OpenUIForm(UIFormId::LuckDrawShowtime, rewards);
}

void LuckDrawFormController::OnUserLuckDrawInfosRefresh() {
  if (!m_DrPub) return;
  // Looks the info up anew by the pub's id; if the model has none, the marks stay as they are.
  if (const auto info = ModelManager::Get<LuckDrawModel>().GetLuckDrawInfoById(m_DrPub->Id)) CheckOnceFree(*info);
}

void LuckDrawFormController::OnCurrencyRefresh() {
  if (m_DrPub) m_View.LabMoney->SetText(Short(Money(*m_DrPub)));
}

void LuckDrawFormController::OnItemRefresh() {
  if (m_DrPub) m_View.LabProp->SetText(Short(Tickets(*m_DrPub)));
}

// Goes through the button handlers, so tickets are counted again and a wish that comes during the
// lock does nothing. Any number but 1 means ten.
void LuckDrawFormController::ELuckDrawContinue(const EALuckDrawContinue& e) {
  e.Num == 1 ? BtnOnceClick() : BtnTenClick();
}

}  // namespace velmora
