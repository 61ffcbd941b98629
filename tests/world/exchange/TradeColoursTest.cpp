// The trade screens colour a gain green and a loss red: a sale's result, a row of goods on offer and the total.
#include <gtest/gtest.h>

#include "ui/ids/world/Npccity.h"
#include "world/exchange/support/ExchangeFixture.h"
#include "world/npccity/ExchangeResultFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using TradeColoursTest = ExchangeFixture;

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
  OfferBackOneSaltCod();
  m_Player.ExpectText("Exchange/NpcInventoryGrid/#1/Profit", "10.0%");
  m_Player.ExpectTint("Exchange/NpcInventoryGrid/#1/Profit", "#B52B2E");
  m_Player.ExpectText("Exchange/SellInterestProfit", "10.0%");
  m_Player.ExpectTint("Exchange/SellInterestProfit", "#B52B2E");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
