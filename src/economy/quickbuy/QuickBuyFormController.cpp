/*
 * Shows what an action lacks and lists ways to make it up. OnOpen stores the parameters and
 * subscribes to the models, and each change runs ShowPanel, which works out the Shortage afresh,
 * redraws title and progress, and rebuilds the rows. The rows come from QuickBuyItem, and the one
 * for the whole shortfall calls back into BuyShortfall. m_Shortage is therefore a snapshot, and
 * the display methods must run after it has been renewed.
 */
#include "economy/quickbuy/QuickBuyFormController.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonTimer.h"
#include "core/widgets/ProgressBar.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "panels/currency/ConvertDiamondUtil.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SLGItemHelper.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

using Self = QuickBuyFormController;
using Shortage = Self::Shortage;
using Msg::EMoneyType;

constexpr int kRentedQueueIndex = 1;

std::string GeneralIcon() { return AssetUtility::GetCardIconAsset("Item_little_queue"); }

Shortage OfResource(EMoneyType resource, QuickBuyItemType goods, std::string_view titleKey, int need) {
  // Kept in 64 bits, so that the difference to the need is taken in 64 bits too. With 200 owned
  // and 500 needed, the price is asked for 300.
  const int64_t have = ModelManager::Get<UserCurrency>().GetCurrenciesValue(resource);
  return {goods,
          titleKey,
          UIHelper::GetCurrencyIconByType(resource),
          resource,
          have,
          need,
          ConvertDiamondUtil::ConvertWith(resource, need - have)};
}

// The admiral's level says how much there can be.
Shortage OfAdmiral(QuickBuyItemType goods, std::string_view titleKey, int64_t have, int DRMainlord::*limit,
                   int64_t (*price)(int64_t)) {
  const auto level = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  // The pointer to member picks the column, which lets experience and action power share this
  // function. A level without a row gives a need of 0.
  const int64_t need = level ? (*level).*limit : 0;
  return {goods, titleKey, GeneralIcon(), EMoneyType::MtNone, have, need, price(need - have)};
}

Shortage InitQuickBuyParams(const QuickBuyParameters& params) {
  using Goods = QuickBuyItemType;
  switch (params.ConditionType) {
    case ConditionType::Fish: return OfResource(EMoneyType::MtFish, Goods::Fish, "QuickPurchase01", params.NeedNum);
    case ConditionType::Wood: return OfResource(EMoneyType::MtWood, Goods::Wood, "QuickPurchase02", params.NeedNum);
    case ConditionType::Stone: return OfResource(EMoneyType::MtStone, Goods::Stone, "QuickPurchase03", params.NeedNum);
    case ConditionType::Iron: return OfResource(EMoneyType::MtIron, Goods::Iron, "QuickPurchase04", params.NeedNum);
    case ConditionType::Gold: return OfResource(EMoneyType::MtGold, Goods::Gold, "QuickPurchase11", params.NeedNum);
    case ConditionType::Exp:
      return OfAdmiral(Goods::Exp, "QuickPurchase07", ModelManager::Get<UserInfo>().UserExp, &DRMainlord::Exp,
                       &ConvertDiamondUtil::ConvertWithExp);
    case ConditionType::ActionPower:
      return OfAdmiral(Goods::ActionPower, "QuickPurchase06", ModelManager::Get<UserActionPower>().ActionPowerValue,
                       &DRMainlord::Activ, &ConvertDiamondUtil::ConvertWithAcPower);
    case ConditionType::EspecialQueue:
    case ConditionType::LeaseQueue:
      // Have and the full price stay 0 here, because the queue displays read the remaining rent
      // directly. Both queue conditions share one kind of goods, so code that must tell them apart
      // looks at the ConditionType.
      return {.Goods = Goods::Queue, .TitleKey = "QuickPurchase05", .IconPath = GeneralIcon(), .Need = params.NeedNum};
    // An empty Shortage leaves the title as it was and clears the icon.
    default: return {};
  }
}

int RentSecondsLeft() {
  const auto queue = ModelManager::Get<UserCity>().GetQueue(kRentedQueueIndex);
  // A missing queue and a rent that has run out both count as 0 seconds.
  return queue ? std::max(queue->GetRentRemainingTimeSeconds(), 0) : 0;
}

}  // namespace

void QuickBuyFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close_Btn->OnClick.Add(this, &Self::Close);
}

void QuickBuyFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Without parameters there is nothing to show, so the form closes before it subscribes to
  // anything.
  if (!parameters) return Close();
  m_Params = *parameters;
  // All these events lead to the same full refresh, since ShowPanel reads the models itself and
  // needs nothing from the event.
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserBagModel::EAQuickBuyItemSucc>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserCity::EABuildingInQueue>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserInfo::EARefleshExp>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserInfo::EALevelUp>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserActionPower::EAUserActionPowerChange>(this, &Self::ShowPanel);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::ShowPanel);
  // The whole shortfall has been bought, so the form closes instead of refreshing.
  WhileOpen().Subscribe<UserBagModel::EAQuickBuyFullSucc>(this, &Self::Close);
  ShowPanel();
  // Set on opening only; ShowPanel leaves the scroll position alone when it runs again for a model
  // change.
  m_View.Content.Object()->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

void QuickBuyFormController::OnClose(const UserData& userData) {
  m_Rows.End();
  UGuiFormController::OnClose(userData);
  // Fired last, once the rows are gone and the base class has closed the form.
  EAQuickBuyClose::Fire();
}

void QuickBuyFormController::ShowPanel() {
  // The old rows are dropped before the new ones are made, otherwise each refresh would add a
  // second list below the first.
  m_Rows.End();
  m_Shortage = InitQuickBuyParams(m_Params);
  RefreshTitleAndProgress();
  // The refresh above can close the form when a leased queue already has enough time. Without this
  // check, rows would be built for a closed form.
  if (IsOpen()) RefreshQuickBuyItmes();
}

void QuickBuyFormController::RefreshTitleAndProgress() {
  const ConditionType type = m_Params.ConditionType;
  if (!m_Shortage.TitleKey.empty()) m_View.TitleTxt->SetText(Localize(m_Shortage.TitleKey));
  // Queues are measured in time, so they hide the amount label and use one of the two info blocks
  // below.
  m_View.ResourceNum_Txt.Object()->SetActive(m_Shortage.Goods != QuickBuyItemType::Queue);
  m_View.QueueInfo.Object()->SetActive(type == ConditionType::LeaseQueue);
  m_View.EspecialQueueInfo.Object()->SetActive(type == ConditionType::EspecialQueue);
  m_View.TypeText.Object()->SetActive(type == ConditionType::Exp);
  const auto icon = m_View.Type_Img;
  // Experience shows the player's level in place of an icon, so a sprite left from an earlier
  // opening has to be cleared.
  if (type == ConditionType::Exp || m_Shortage.IconPath.empty()) {
    Utility::ClearSprite(icon);
  } else {
    Utility::SetSprite(icon, m_Shortage.IconPath);
  }

  if (type == ConditionType::Exp) {
    m_View.TypeText->SetText(Format("{0}{1}"_markup, Localize("Grade"), ModelManager::Get<UserInfo>().UserLevel));
  }
  if (type == ConditionType::EspecialQueue) {
    // The bar stays empty for this kind of queue; only the countdown shows the rent that is left.
    ShowProgress(0);
    // The timer is found by position, so it must remain the second child in the template.
    m_View.EspecialQueueInfo.Object()->Child(1)->GetComponent<CommonTimer>()->StartTimer(RentSecondsLeft());
  } else if (type == ConditionType::LeaseQueue) {
    ShowLeasedQueue();
  } else {
    ShowAmounts();
  }
}

void QuickBuyFormController::ShowProgress(int64_t have) {
  // Guards the division: with a need of 0 the bar is full if anything is owned and empty
  // otherwise. With 1,200,000 of 2,400,000 it stands at 0.5. The ratio is not limited here, so it
  // exceeds 1 when more is owned than needed.
  m_View.DownTime_Txt->Bar->SetProgress(m_Shortage.Need > 0 ? static_cast<float>(have) / m_Shortage.Need : have > 0);
}

void QuickBuyFormController::ShowAmounts() {
  ShowProgress(m_Shortage.Have);
  const std::string have = NumberFormatUtils::FormatNum(m_Shortage.Have);
  const std::string need = NumberFormatUtils::FormatNum(m_Shortage.Need);
  const auto label = m_View.ResourceNum_Txt;
  // Experience and action power carry no currency type and get the plain text, without a colour
  // for the lack.
  if (m_Shortage.Resource == EMoneyType::MtNone) return label->SetText(Format("{0}/{1}", have, need));
  // The placeholders are out of order on purpose: {2} is the owned amount inside the colour tag
  // and {1} the need behind it. Owning 200 of 500 colours the 200 with b52b2e; owning 500 or more
  // uses ffffff.
  label->SetText(
      Format("<color=#{0}>{2}</color>/{1}"_markup, m_Shortage.Lack() <= 0 ? "ffffff" : "b52b2e", need, have));
}

void QuickBuyFormController::ShowLeasedQueue() {
  const int rented = RentSecondsLeft();
  // Timer and text are taken by position, first and second child, so reordering them in the
  // template breaks this method.
  const auto timer = m_View.QueueInfo.Object()->Child(0)->GetComponent<CommonTimer>();
  const auto need = m_View.QueueInfo.Object()->Child(1)->GetComponent<Text>();
  ShowProgress(rented);
  need->SetText("/" + Utility::Text::FormatTime(m_Params.NeedNum, "{0}D {1:D2}:{2:D2}:{3:D2}"));
  timer->SetAsCustomColor(need->GetColor(), timer->TxtOldColor(), m_Params.NeedNum);
  timer->StartTimer(rented);
  const bool isForBuilding = m_Params.BuildingType != Msg::EBuildingType::BtNone;
  // Closes on its own once the rent covers the task, but only for a building whose sole obstacle
  // was the queue. With 3600 seconds needed and 4000 rented, the form goes away, also right after
  // a purchase, since that runs ShowPanel again.
  if (rented >= m_Params.NeedNum && isForBuilding && m_Params.OnlyQueueNotEnough) Close();
}

void QuickBuyFormController::RefreshQuickBuyItmes() {
  const auto content = m_View.Content.Object();
  int index = 0;
  for (const auto goods : QuickBuyItem::GetQuickItemsByType(m_Shortage.Goods)) {
    const auto item = TableMgr::GetDataRow<DRSlgprop>(goods->ItemId);
    // Goods whose item has no row are skipped without raising the index, so the list has no gaps.
    if (!item) continue;
    // Every row receives the full price and the callback, but only the shortfall row uses them.
    // The index is captured by value, so each row keeps its own place even if its callback runs
    // after the loop has moved on.
    UIEntityBase::Pop<QuickBuyItem>(
        m_Rows, QuickBuyItem::Param{*goods, *item, m_Shortage.BuyFullCost, {this, &Self::BuyShortfall}},
        {&m_Rows, [content, index](QuickBuyItem& row) { row.InsertInto(content, index); }});
    ++index;
  }
  // The index has counted the rows requested, so 0 means the list is empty and the notice appears.
  m_View.NoProp.Object()->SetActive(index == 0);
}

// Experience and action power are bought without passing an amount. A resource passes its type and
// the lack computed by the last ShowPanel.
void QuickBuyFormController::BuyShortfall() const {
  switch (m_Shortage.Goods) {
    case QuickBuyItemType::ActionPower: return SLGItemHelper::QuickBuyPowerAction();
    case QuickBuyItemType::Exp: return SLGItemHelper::QuickBuyExp();
    default: return SLGItemHelper::QuickBuyResource(m_Shortage.Resource, static_cast<int>(m_Shortage.Lack()));
  }
}

QuickBuyFormController::Parameters QuickBuyFormController::Sample() {
  // Twice the veteran's fish, so that the bar stands half full.
  return QuickBuyParameters(2'400'000, ConditionType::Fish);
}

}  // namespace velmora
