/*
 * Draws the voyage's ports from one cell template and answers a click on a port by that port's
 * state. OnInit builds the cells and collects the images of the lines; OnOpen subscribes and then
 * asks for the data, and each of the three events redraws the form from UserTradeKing.
 * RefreshCitys also records which place on the route each city id holds, and ShowCityOperate
 * relies on that to put the panel beside the clicked port. The id it stores in CurOperteCityId is
 * what the shop and leave handlers then work on.
 */
#include "world/tradeking/UITradeKingMainFormController.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/TradeKing.h"
#include "models/ModelManager.h"
#include "models/explore/UserTradeKing.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/Exchange.h"
#include "ui/ids/world/Tradeking.h"
#include "world/exchange/ExchangeFormController.h"
#include "world/tradeking/UITradeKingBossFormController.h"

namespace velmora {
namespace {

using State = Msg::ETradeCityState;

UserTradeKing& TradeKing() { return ModelManager::Get<UserTradeKing>(); }

}  // namespace

void UITradeKingMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.RuleBtn->OnClick.Add(this, &Self::OnRuleBtnClick);
  m_View.ShopBtn->OnClick.Add(this, &Self::OnShopButtonClick);
  m_View.LeaveBtn->OnClick.Add(this, &Self::OnLeaveButtonClick);
  m_View.CityOperatePanel->OnClick.Add(this, &Self::HideCityOperate);
  InitCityItemObjects();
  InitCityLines();
}

// The first cell is the template itself; the others are its copies under their anchors.
void UITradeKingMainFormController::InitCityItemObjects() {
  const auto pattern = m_View.CityTemplate.Object();
  for (int i = 0; i < kCities; ++i) {
    // Each anchor has a collector of its own, so the view holds them, and the mark where a fleet stops in each, as
    // members of seven types, not as a run that an index reaches.
    const auto anchor = RC().Get(Format("CityIndex{0}", i));
    // The template is moved, not copied, for the first port, so it must stay usable as the pattern
    // for the copies made in the later rounds.
    Handle<SceneObject> root = pattern;
    if (i == 0) {
      pattern->SetParent(anchor, false);
    } else {
      root = pattern->Clone(anchor);
    }
    // The cell sits exactly on its anchor whatever offset or scale the template was drawn with.
    root->SetLocalPosition({});
    root->SetLocalScale(1);
    // Filled in step with m_CityItems, so one index reaches both a port's cell and the mark for
    // its panel.
    m_OperatePos.push_back(anchor->GetComponent<ReferenceCollector>()->Get<RectTransform>("OperatePos"));
    auto& cell = *m_CityItems.emplace_back(std::make_unique<TradeCityItem>(root));
    cell.SetClickAction([this](TradeCityItem& clicked) { OnCityItemClick(clicked); });
  }
}

void UITradeKingMainFormController::InitCityLines() {
  // Seven ports have six lines between them: line i runs from port i to port i + 1. Passing true
  // takes in the inactive images as well.
  for (int i = 0; i < kCities - 1; ++i) {
    CityLineDic[i] = m_View.LineIndex.at(i).Object()->GetComponentsInChildren<Image>(true);
  }
}

void UITradeKingMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // A form opened again could still show the panel from its last use.
  HideCityOperate();
  WhileOpen().Subscribe<UserTradeKing::EATradeKingDataRefresh>(this, &Self::RefreshUI);
  WhileOpen().Subscribe<UserTradeKing::EALeaveTradeCity>(this, &Self::RefreshUI);
  WhileOpen().Subscribe<UserTradeKing::EATradeDataRefresh>(this, &Self::RefreshUI);
  // Asked for only after the subscriptions, so that RefreshUI is already listening when the data
  // arrives. Until then nothing here has drawn the ports.
  UserTradeKing::NcTradeKingData();
}

void UITradeKingMainFormController::OnRelease() {
  CityLineDic.clear();
  UGuiFormController::OnRelease();
}

void UITradeKingMainFormController::RefreshUI() {
  RefreshCitys();
  const int level = TradeKing().GetProfitLevel();
  // Below level 1 the label gets an empty string in place of the level; level 3 gives "LV.3".
  m_View.ProfitLevelText->SetText(Localize("TradeOfKing3", level < 1 ? "" : Format("LV.{0}", level)));
  m_View.ProfitText->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(TradeKing().GetProfit())));
  // A reset time already past counts as zero, so the timer never starts from a negative number.
  const int64_t left = std::max<int64_t>(0, TradeKing().NextResetTicks - TimeHelper::ClientTicks());
  m_View.LeftTimeText.Get<CommonTimer>()->StartTimer(static_cast<float>(TimeHelper::ToLongSeconds(left)), 1);
}

void UITradeKingMainFormController::RefreshCitys() {
  const auto& cities = TradeKing().TradeCityList;
  // The loop below indexes both lists up to kCities, so a list of another length, such as one
  // still empty, is logged and dropped. The cells and the index then keep their last state, while
  // RefreshUI goes on to the profit and the timer.
  if (std::ssize(cities) != std::ssize(m_CityItems)) return Log::Error("TradeKingMain Data Error!");
  m_CityOperatePosIndex.clear();
  for (int i = 0; i < kCities; ++i) {
    const TradeCityVO& city = cities[static_cast<size_t>(i)];
    m_CityItems[static_cast<size_t>(i)]->Root()->SetActive(true);
    m_CityItems[static_cast<size_t>(i)]->Refresh(city, false);
    // The list's order is the route's order, so the position in it also picks the anchor and the
    // mark.
    m_CityOperatePosIndex[city.CityId] = i;
    // No line leads to the first port. For i = 3 the line is number 2, which joins ports 2 and 3.
    if (i == 0) continue;
    // A line turns bright once the port that it leads to is reached.
    const bool reached = city.CityState >= State::Esreach;
    // Both directions are set each time, since a new voyage can turn a bright line gray again. The
    // test for a reached port compares enum values, so it depends on the order of ETradeCityState.
    for (const auto& image : CityLineDic[i - 1]) reached ? Utility::ToNormal(image) : Utility::ToGray(image);
  }
}

// Ports in the first two states only bring a message, a reached one opens the boss form, and a won
// one opens the panel. Other states do nothing.
void UITradeKingMainFormController::OnCityItemClick(TradeCityItem& cell) {
  switch (cell.CityVO.CityState) {
    case State::Esleave: return ErrorCodeManager::ShowLocalizedMessage("TradeOfKing23");
    case State::EsunReach: return ErrorCodeManager::ShowLocalizedMessage("TradeOfKing24");
    case State::Esreach:
      UIExtension::OpenUIForm(UIFormId::UITradeKingBoss, UITradeKingBossFormController::Parameters{cell.CityVO.CityId});
      return;
    case State::EsfightSucc: return ShowCityOperate(cell.CityVO);
    default: return;
  }
}

void UITradeKingMainFormController::ShowCityOperate(const TradeCityVO& city) {
  const auto index = m_CityOperatePosIndex.find(city.CityId);
  // A city that the last good refresh did not list, or one without a mark, leaves the panel and
  // CurOperteCityId as they were.
  if (index == m_CityOperatePosIndex.end() || index->second >= std::ssize(m_OperatePos)) return;
  CurOperteCityId = city.CityId;
  const auto root = m_View.CityOperateRoot.Get<RectTransform>();
  // The mark lies under its port's anchor and the panel under another parent, so the position has
  // to be converted before it can be assigned.
  root->SetAnchoredPosition(Utility::UI::SwitchToRectTransform(m_OperatePos[static_cast<size_t>(index->second)], root));
  m_View.CityOperatePanel.Object()->SetActive(true);
}

void UITradeKingMainFormController::HideCityOperate() { m_View.CityOperatePanel.Object()->SetActive(false); }

void UITradeKingMainFormController::OnRuleBtnClick() { UIExtension::OpenUIForm(UIFormId::UITradeKingRule); }

void UITradeKingMainFormController::OnShopButtonClick() {
  // Hiding the panel leaves CurOperteCityId alone, so the next statement still reads the chosen
  // city.
  HideCityOperate();
  UIExtension::OpenUIForm(UIFormId::Exchange,
                          ExchangeFormController::Parameters(ExchangeForTradeKingParameters(CurOperteCityId)));
}

// Only asks; the request to leave goes out from OnUserConfirmLeave once the player agrees.
void UITradeKingMainFormController::OnLeaveButtonClick() {
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("UIPrefabPopupDynamicTitle"), Localize("TradeOfKing29"),
                                            {this, &Self::OnUserConfirmLeave}));
}

void UITradeKingMainFormController::OnUserConfirmLeave() {
  // The city is read at this moment, not when the question was put. The panel goes without waiting
  // for the reply, and the ports are redrawn when EALeaveTradeCity arrives.
  UserTradeKing::NcTradeLeaveCity(CurOperteCityId);
  HideCityOperate();
}

}  // namespace velmora
