// The figures of the NPC city screens: shares, prices of an investment and the profit of a sale.
#include <gtest/gtest.h>

#include "world/exchange/NpcGoodsTemplate.h"
#include "world/npccity/InvestFormController.h"
#include "world/npccity/NpcCityHallFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A share is rounded, so that the row agrees with the pie beside it.
TEST(NpcCityHallTest, SharesPrintToTheNearestHundredthOfAPercent) {
  EXPECT_FLOAT_EQ(NpcCityHallFormController::SharePercent(0.57), 57.0f);
  EXPECT_FLOAT_EQ(NpcCityHallFormController::SharePercent(0.3333), 33.33f);
  EXPECT_FLOAT_EQ(NpcCityHallFormController::SharePercent(0.5), 50.0f);
  EXPECT_FLOAT_EQ(NpcCityHallFormController::SharePercent(0.00004), 0.0f);
}

TEST(InvestTest, APriceIsTwoPercentOfTheCapitalWithHalvesToEven) {
  EXPECT_EQ(InvestFormController::Price(120000), 2400);
  EXPECT_EQ(InvestFormController::Price(125), 2);
  EXPECT_EQ(InvestFormController::Price(175), 4);
  EXPECT_EQ(InvestFormController::Price(0), 0);
}

TEST(NpcGoodsTemplateTest, ProfitComparesTheCityPriceWithTheHomePrice) {
  EXPECT_FLOAT_EQ(NpcGoodsTemplate::Profit(120, 100), 20.0f);
  EXPECT_FLOAT_EQ(NpcGoodsTemplate::Profit(80, 100), -20.0f);
  EXPECT_FLOAT_EQ(NpcGoodsTemplate::Profit(100, 100), 0.0f);
  // Goods that cost nothing at home are an even trade, not a division by zero.
  EXPECT_FLOAT_EQ(NpcGoodsTemplate::Profit(50, 0), 0.0f);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
