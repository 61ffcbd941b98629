#include <gmock/gmock.h>

#include <tuple>

#include "data/rows/DRPartsattributelibrary.h"
#include "data/support/TestTables.h"
#include "heroes/staff/ShipAttributeText.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The ship list and the staff building show the same upgrades in their own patterns.
TEST(ShipAttributeText, ShowsSharesAsPercentagesAndCountsAsThey) {
  TestTables tables;
  // Without an engine a table's text is its key.
  tables.Set<DRPartsattributelibrary>("#Id\tAttributesDis\tAttributesDataType\n1\tSpeed\t2\n2\tGuns\t1\n3\tOdd\t7");
  for (const auto& [type, value, pattern, text] : {std::tuple(1, 150, "{0}+{1}", "Speed+15%"),
                                                   {1, 155, "{0} +{1}", "Speed +15.5%"},
                                                   {2, 12, "{0}+{1}", "Guns+12"},
                                                   {3, 12, "{0}+{1}", "Odd+"},
                                                   {2, 0, "{0}+{1}", ""},
                                                   {9, 12, "{0}+{1}", ""}}) {
    EXPECT_EQ(ShipAttributeText(type, value, pattern), text) << type << " " << value;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
