/*
 * Runs the chain of forms after a trade, handing the same ExchangeResult from one to the next. The
 * discount form opens the result form as it closes, and the result form opens the route proposal
 * if there is one. Confirming the proposal either builds the route at once or, when an existing
 * route would give way, asks once more in the cancel form, which then builds it. The forms built
 * on TradeRouteFormBase rely on its OnOpen to store the result and show the merchant before they
 * fill their own texts.
 */
#include "world/npccity/TradeResultForms.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"
#include "ui/UIExtension.h"
#include "world/exchange/TradeColors.h"

namespace velmora {
namespace {

std::string CityName(int cityId) {
  const auto city = CityManager::GetCity(cityId);
  return city ? city->Name : "";
}

bool ProposesRoute(const ExchangeResult& result) {
  // The pair holds the goods id and then the route's benefit. An id of 0 counts as no proposal,
  // just like a missing pair.
  return result.BetterTradeRouteGoods && result.BetterTradeRouteGoods->first > 0;
}

int ProposedGoods(const ExchangeResult& result) {
  return result.BetterTradeRouteGoods ? result.BetterTradeRouteGoods->first : 0;
}

}  // namespace

// A purchase in Port Merrow with a route of sailcloth proposed in place of the player's route of salt cod.
ExchangeResult TradeRouteFormBase::Sample() {
  // Goods 12 would earn 350 and the route of goods 11 to city 3 earns 120. As that route is
  // present, confirming the proposal leads to the cancel form instead of building at once.
  return {.Gain = 0.125,
          .BuyAmount = 1260,
          .SellAmount = 0,
          .Interest = 40,
          .Cash = 98740,
          .City = 1,
          .BetterTradeRouteGoods = std::pair{12, 350},
          .IsMajorShareholder = true,
          .OriginalPrice = 1400,
          .LeastTradeRouteGoods = TradeRoute{11, 3, 120}};
}

ExchangeResult ExchangeResultFormController::Sample() {
  // Shows the loss branch: a gain of -0.05 prints as 5 through ExchangePage16.
  return {.Gain = -0.05, .BuyAmount = 0, .SellAmount = 760, .Interest = -40, .Cash = 99500, .City = 3};
}

void TradeRouteFormBase::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Falls back to an empty result when the form is opened without one, so the derived forms can
  // read m_Result without a check.
  m_Result = userData.GetOr(Parameters{});
  SetAvatarAndNameByCityId(m_Result.City);
}

void TradeRouteFormBase::SetAvatarAndNameByCityId(int cityId) {
  const auto city = CityManager::GetCity(cityId);
  // The merchant's picture and name are left as they were when the city is unknown.
  if (!city) return Log::Error("CityManager Missing city id {0}", cityId);
  Utility::SetSprite(RC().Get<Image>("BossAvatar"), AssetUtility::GetStandAsset(city->ExchangeBossPic));
  RC().Get<Text>("BossName")->SetText(city->ExchangeBossName);
}

void DiscountResultFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &DiscountResultFormController::Close);
}

void DiscountResultFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  RC().Get<Text>("OriginalPriceValue")->SetText(std::to_string(m_Result.OriginalPrice));
  RC().Get<Text>("DiscountPriceValue")->SetText(std::to_string(m_Result.BuyAmount));
}

void DiscountResultFormController::OnClose(const UserData& userData) {
  TradeRouteFormBase::OnClose(userData);
  // Opened from OnClose and not from the Confirm button, so every way of closing the discount
  // leads to the result. m_Result is a member and still holds the trade after the base has closed.
  UIExtension::OpenUIForm(UIFormId::ExchangeResult, m_Result);
}

void ExchangeResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<Button>("Close")->OnClick.Add(this, &ExchangeResultFormController::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &ExchangeResultFormController::Close);
}

void ExchangeResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Result = userData.GetOr(Parameters{});
  const auto gain = RC().Get<Text>("Gain");
  // A gain of exactly 0 counts as a gain. The sign is carried by the text's key and colour, so the
  // number is printed positive: 0.125 shows as 12.5.
  const bool isGain = m_Result.Gain >= 0;
  gain->SetText(isGain ? Localize("ExchangePage15", m_Result.Gain * 100)
                       : Localize("ExchangePage16", -m_Result.Gain * 100));
  gain->SetColor(isGain ? kTradeGainColor : kTradeLossColor);
  RC().Get<Text>("BuyAmount")->SetText(std::to_string(m_Result.BuyAmount));
  RC().Get<Text>("SellAmount")->SetText(std::to_string(m_Result.SellAmount));
  RC().Get<Text>("Interest")->SetText(std::to_string(m_Result.Interest));
  RC().Get<Text>("Cash")->SetText(std::to_string(m_Result.Cash));
}

void ExchangeResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The chain ends here unless the trade proposes a route with a goods id above 0.
  if (ProposesRoute(m_Result)) UIExtension::OpenUIForm(UIFormId::TradeRoute, m_Result);
}

void TradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  // Cancel only closes, which turns the proposal down: no route is built and no further form
  // opens.
  RC().Get<Button>("Cancel")->OnClick.Add(this, &TradeRouteFormController::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &TradeRouteFormController::Confirm);
}

void TradeRouteFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  const int benefit = m_Result.BetterTradeRouteGoods ? m_Result.BetterTradeRouteGoods->second : 0;
  RC().Get<Text>("Benefit")->SetText(std::to_string(benefit));
}

void TradeRouteFormController::Confirm() {
  // A least route with goods id 0 counts as none, and the proposed route is then built without
  // another question.
  if (m_Result.LeastTradeRouteGoods && m_Result.LeastTradeRouteGoods->GoodsId > 0) {
    UIExtension::OpenUIForm(UIFormId::CancelLeastTradeRoute, m_Result);
  } else {
    NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  }
  Close();
}

void CancelLeastTradeRouteFormController::OnInit(const UserData& userData, UIForm& form) {
  TradeRouteFormBase::OnInit(userData, form);
  RC().Get<Button>("Cancel")->OnClick.Add(this, &CancelLeastTradeRouteFormController::Close);
  RC().Get<Button>("Confirm")->OnClick.Add(this, &CancelLeastTradeRouteFormController::Confirm);
}

void CancelLeastTradeRouteFormController::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  // Without a least route the default one is used, so the benefit still gets a value and the
  // lookup below decides whether the goods are described.
  const TradeRoute least = m_Result.LeastTradeRouteGoods.value_or(TradeRoute{});
  RC().Get<Text>("Benefit")->SetText(std::to_string(least.Benefit));
  const auto goods = NpcExchangeGoodsManager::FindGoods(least.GoodsId);
  if (!goods) return Log::Error("Missing key values in table <<DRNpcexchangeitem>> ! key = {0}", least.GoodsId);
  // The order of the arguments matters to the localized text: where the goods come from, where
  // they are sold, then their name.
  RC().Get<Text>("GoodsInfoTxt")
      ->SetText(Localize("RouteDetailsText23", CityName(goods->HomeCity), CityName(least.CityId), goods->Name));
}

void CancelLeastTradeRouteFormController::Confirm() {
  // Sends only the new route; the old one is not cancelled by a call of its own here.
  NpcExchangeGoodsManager::BuildTradeRoute(m_Result.City, ProposedGoods(m_Result));
  Close();
}

}  // namespace velmora
