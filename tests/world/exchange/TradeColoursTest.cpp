// The trade screens colour a gain green and a loss red: a sale's result, a row of goods on offer and the total.
#include <gtest/gtest.h>

#include "models/explore/CityScreenParams.h"
#include "panels/support/ScreenFixture.h"
#include "world/npccity/ExchangeResultFormController.h"

namespace velmora {
namespace {

using TradeColoursTest = ScreenFixture;

TEST_F(TradeColoursTest, AnEvenTradeReadsAsAGainAndALossReadsRed) {
  for (const auto& [gain, colour] : {std::pair{0.0, "#33A633"}, {-0.05, "#B52B2E"}}) {
    SCOPED_TRACE(gain);
    ExchangeResult result = ExchangeResultFormController::Sample();
    result.Gain = gain;
    Open(UIFormId::ExchangeResult, result);
    m_Player.ExpectTint("ExchangeResult/Gain", colour);
    UIExtension::CloseUIForm(UIFormId::ExchangeResult);
    m_Player.WaitClosed("ExchangeResult");
  }
}

// Salt cod bought at Port Merrow fetches less there than it cost, so offered back it shows its loss in red, on its
// own row and in the sale's total.
TEST_F(TradeColoursTest, GoodsSoldWhereTheyWereBoughtShowTheirLossInRed) {
  constexpr int kPortMerrow = 1;
  Open(UIFormId::Exchange, CityInfoParameters{.CityId = kPortMerrow, .ViewOnlyStatus = false});
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.Tap("Exchange/Confirm");
  m_Player.WaitOpen("ExchangeResult");
  m_Player.Tap("ExchangeResult/Confirm");
  m_Player.WaitClosed("ExchangeResult");
  m_Player.Tap("Exchange/SellTab");
  m_Player.Tap("Exchange/UserInventoryGrid/#1/Unlock");
  m_Player.ExpectText("Exchange/NpcInventoryGrid/#1/Profit", "10.0%");
  m_Player.ExpectTint("Exchange/NpcInventoryGrid/#1/Profit", "#B52B2E");
  m_Player.ExpectText("Exchange/SellInterestProfit", "10.0%");
  m_Player.ExpectTint("Exchange/SellInterestProfit", "#B52B2E");
}

}  // namespace
}  // namespace velmora
