// At Port Merrow's exchange salt cod costs 40: a captain with exactly 40 in cash buys one, which
// the hold shows, and with 39 none. A single unit is given back as whole as ten are.
#include <gtest/gtest.h>

#include "ui/ids/world/Exchange.h"
#include "world/exchange/support/ExchangeFixture.h"

namespace velmora {
namespace {

using ExchangeCashTest = ExchangeFixture;

TEST_F(ExchangeCashTest, CashForExactlyOneUnitBuysOneAndLessBuysNone) {
  Server("money MtGold 40");
  OpenPortMerrow();
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Exchange/BuyNumValue", "1");
  m_Player.ExpectText("Exchange/BuyAmountValue", "40");
  // The one unit waits in the hold's first cell, of ten.
  m_Player.ExpectText("Exchange/UserInventoryGrid/#1/Supply", "1/10");

  UIExtension::CloseUIForm(UIFormId::Exchange);
  m_Player.WaitClosed("Exchange");
  Server("money MtGold 39");
  OpenPortMerrow();
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Toast/Text", "Not enough cash.");
  m_Player.ExpectText("Exchange/BuyNumValue", "0");
}

// The one cod bought is given back from the hold, exactly what is pending: nothing is left to buy, no kind is
// counted, and Confirm sends no trade.
TEST_F(ExchangeCashTest, APurchaseGivenBackWholeLeavesNothingToTrade) {
  Server("money MtGold 40");
  OpenPortMerrow();
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Exchange/BuyTypeValue", "1");
  m_Player.Tap("Exchange/UserInventoryGrid/#1/Unlock");
  m_Player.ExpectText("Exchange/BuyTypeValue", "0");
  m_Player.ExpectText("Exchange/BuyNumValue", "0");
  m_Player.ExpectText("Exchange/NpcInventoryGrid/#1/Supply", "200");
  CountSent(kAnyRequest);
  m_Player.Tap("Exchange/Confirm");
  EXPECT_EQ(CountSent("NcTrade"), 0);
}

// One cod in the hold is put up for sale and taken back from the merchant's side: it returns to the hold, and the
// sale counts nothing.
TEST_F(ExchangeCashTest, ASingleUnitPutUpForSaleComesBack) {
  Server("money MtGold 40");
  OfferBackOneSaltCod();
  m_Player.ExpectText("Exchange/SellNumValue", "1");
  m_Player.ExpectText("Exchange/UserInventoryGrid/#1/Supply", "0");
  m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
  m_Player.ExpectText("Exchange/SellNumValue", "0");
  m_Player.ExpectText("Exchange/UserInventoryGrid/#1/Supply", "1");
}

}  // namespace
}  // namespace velmora
