// At Port Merrow's exchange salt cod costs 40: a captain with exactly 40 in cash buys one, which
// the hold shows, and with 39 none.
#include <gtest/gtest.h>

#include "models/explore/CityScreenParams.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

constexpr int kPortMerrow = 1;

using ExchangeCashTest = ScreenFixture;

TEST_F(ExchangeCashTest, CashForExactlyOneUnitBuysOneAndLessBuysNone) {
  Server("money MtGold 40");
  Open(UIFormId::Exchange, CityInfoParameters{.CityId = kPortMerrow, .ViewOnlyStatus = false});
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Exchange/BuyNumValue", "1");
  m_Player.ExpectText("Exchange/BuyAmountValue", "40");
  // The one unit waits in the hold's first cell, of ten.
  m_Player.ExpectText("Exchange/UserInventoryGrid/#1/Supply", "1/10");

  UIExtension::CloseUIForm(UIFormId::Exchange);
  m_Player.WaitClosed("Exchange");
  Server("money MtGold 39");
  Open(UIFormId::Exchange, CityInfoParameters{.CityId = kPortMerrow, .ViewOnlyStatus = false});
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Toast/Text", "Not enough cash.");
  m_Player.ExpectText("Exchange/BuyNumValue", "0");
}

}  // namespace
}  // namespace velmora
