#include <gmock/gmock.h>

#include "data/support/TestTables.h"
#include "heroes/admiral/AdmiralInventoryInfoFormController.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The every-form test asks for a sample whatever the tables hold; with no trade goods it must still get one.
TEST(AdmiralInventoryInfo, SampleOfAnEmptyTableOfGoodsIsBlankAndSaysWhy) {
  TestTables tables;
  LogCapture log;
  const auto goods = AdmiralInventoryInfoFormController::Sample();
  EXPECT_EQ(goods.ID, 0);
  EXPECT_TRUE(goods.Name.empty());
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("table of trade goods is empty")));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
