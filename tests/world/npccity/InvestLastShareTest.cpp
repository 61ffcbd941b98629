// Port Merrow's two powers hold 50% and 30% of it, and an investment buys 2%: a captain who holds 18% may buy the last
// 2%, and one who holds 19% finds too little left for an investment. His own slice shows what he holds.
#include <gtest/gtest.h>

#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Npccity.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kPortMerrow = 1;

using InvestLastShareTest = ScreenFixture;

TEST_F(InvestLastShareTest, TheLastInvestmentThatFitsIsOfferedAndLessIsNot) {
  Server("trade-share 1 0.18");
  Open(UIFormId::Invest, kPortMerrow);
  m_Player.ExpectText("Invest/Available", "2.00%");
  m_Player.ExpectVisible("Invest/PriceGroup");
  // His own slice is the 18% he holds, and past this investment nothing is left to show.
  m_Player.ExpectText("Invest/SelfShare/Share", "18.00%");
  m_Player.ExpectFill("Invest/Self", 18);
  m_Player.ExpectHidden("Invest/AvailablePie");
  CountSent(kAnyRequest);
  m_Player.Tap("Invest/Invest");
  EXPECT_EQ(CountSent("NcInvest"), 1);

  UIExtension::CloseUIForm(UIFormId::Invest);
  m_Player.WaitClosed("Invest");
  Server("trade-share 1 0.19");
  Open(UIFormId::Invest, kPortMerrow);
  m_Player.ExpectText("Invest/Available", "1.00%");
  m_Player.ExpectHidden("Invest/PriceGroup");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
