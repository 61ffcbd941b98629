/*
 * Shows the figures of a finished trade, and on closing either ends there or opens the TradeRoute
 * form with the same result. OnOpen copies the opening parameters into m_Result, which OnClose
 * reads to decide between the two. Both buttons lead to Close, so the decision sits in OnClose
 * alone.
 */
#include "world/npccity/ExchangeResultFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Npccity.h"
#include "world/exchange/TradeColors.h"

namespace velmora {
namespace {

// An absent pair and a first value of 0 or less both mean that no route is proposed.
bool ProposesRoute(const ExchangeResult& result) {
  return result.BetterTradeRouteGoods && result.BetterTradeRouteGoods->first > 0;
}

}  // namespace

ExchangeResult ExchangeResultFormController::Sample() {
  return {.Gain = -0.05, .BuyAmount = 0, .SellAmount = 760, .Interest = -40, .Cash = 99500, .City = 3};
}

void ExchangeResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &ExchangeResultFormController::Close);
  m_View.Confirm->OnClick.Add(this, &ExchangeResultFormController::Close);
}

void ExchangeResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto result = OpenedWith<Parameters>(userData);
  if (!result) return Close();
  m_Result = *result;
  const auto gain = m_View.Gain;
  const bool isGain = m_Result.Gain >= 0;
  // Gain is a fraction and the text takes a percentage: -0.05 passes 5 to ExchangePage16, the
  // choice of text standing in for the sign. Zero counts as a gain.
  gain->SetText(isGain ? Localize("ExchangePage15", m_Result.Gain * 100)
                       : Localize("ExchangePage16", -m_Result.Gain * 100));
  gain->SetColor(isGain ? kTradeGainColor : kTradeLossColor);
  m_View.BuyAmount->SetText(std::to_string(m_Result.BuyAmount));
  m_View.SellAmount->SetText(std::to_string(m_Result.SellAmount));
  m_View.Interest->SetText(std::to_string(m_Result.Interest));
  m_View.Cash->SetText(std::to_string(m_Result.Cash));
}

void ExchangeResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  if (ProposesRoute(m_Result)) UIExtension::OpenUIForm(UIFormId::TradeRoute, m_Result);
}

}  // namespace velmora
