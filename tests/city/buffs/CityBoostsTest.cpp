// The city boosts on offer: the quick purchases of the boosts' group, in the table's order, less those that are
// offered only while the bag holds their item and it holds none.
#include <gtest/gtest.h>

#include "data/rows/DRQuickpurchase.h"
#include "models/player/UserBagModel.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Buffs.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using CityBoostsTest = ScreenFixture;

// The veteran holds the day's truce flag (3002) and the war drums (3011); his eight hours' flags (3001) are taken.
// A good whose Backpacksearch is 1 is offered only while its item is held.
TEST_F(CityBoostsTest, AGoodOfferedOnlyWhileHeldIsLeftOutWhenTheBagHasNone) {
  Server("item 3001 0");
  ASSERT_EQ(Get<UserBagModel>().GetItemNumById(3001), 0);
  ASSERT_GT(Get<UserBagModel>().GetItemNumById(3002), 0);
  ASSERT_GT(Get<UserBagModel>().GetItemNumById(3011), 0);
  SetTable<DRQuickpurchase>(
      "#Id\tType\tItemId\tBackpacksearch\tPrice\n"
      "46\t8\t3001\t1\t200\n"
      "47\t8\t3002\t1\t450\n"
      "48\t8\t3011\t0\t250\n"
      "49\t7\t3012\t0\t250\n");
  Open(UIFormId::MainCityBuff);
  m_Player.ExpectRows("MainCityBuff/BuffContent", 2);
  m_Player.ExpectText("MainCityBuff/BuffContent/#1/Name", "Truce Flag (24h)");
  m_Player.ExpectText("MainCityBuff/BuffContent/#2/Name", "War Drums");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
