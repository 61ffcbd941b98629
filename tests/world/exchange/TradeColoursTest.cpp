// A sale's result reads green for a gain, an even trade included, and red for a loss.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
