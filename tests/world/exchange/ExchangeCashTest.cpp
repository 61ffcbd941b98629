// At Port Merrow's exchange salt cod costs 40: a captain with exactly 40 in cash buys one, which
// the hold shows, and with 39 none. A single unit is given back as whole as ten are.
#include <gtest/gtest.h>

#include <tuple>

#include "base/Format.h"
#include "ui/ids/world/Exchange.h"
#include "world/exchange/support/ExchangeFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// The merchant's cell is marked as bought out once its last unit is taken, and not while one is left: with cash for a
// single cod, a stock of two leaves one and a stock of one leaves none.
TEST_F(ExchangeCashTest, TheMerchantsCellIsMarkedBoughtOutOnlyWhenNoneIsLeft) {
  for (const auto& [stock, left, boughtOut] : {std::tuple{2, "1", false}, {1, "0", true}}) {
    SCOPED_TRACE(stock);
    Server("money MtGold 40");
    OpenPortMerrow();
    Server(Format("push Msg.Explore.NsRefreshCityGoodsInventory city: {0} npcInventory {{ id: 11 count: {1} }}",
                  kPortMerrow, stock));
    m_Player.ExpectText("Exchange/NpcInventoryGrid/#1/Supply", std::to_string(stock));
    m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
    m_Player.ExpectText("Exchange/NpcInventoryGrid/#1/Supply", left);
    if (boughtOut) {
      m_Player.ExpectVisible("Exchange/NpcInventoryGrid/#1/Select");
    } else {
      m_Player.ExpectHidden("Exchange/NpcInventoryGrid/#1/Select");
    }
    UIExtension::CloseUIForm(UIFormId::Exchange);
    m_Player.WaitClosed("Exchange");
  }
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

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
