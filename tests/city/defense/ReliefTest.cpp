// What the relief for a lost defence hands over flies to where it is kept: each resource it holds, and the items only
// when it holds some.
#include <gtest/gtest.h>

#include <algorithm>

#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

using ReliefTest = ScreenFixture;

// A relief of fish alone, as the server may send one: the fish fly, and no item of none flies after them.
TEST_F(ReliefTest, AReliefWithoutItemsFliesOnlyItsResources) {
  Server("push Msg.NsDefenseReimburseChanged reimburseList { battleTicks: 1 resourceList { type: 4 num: 5000 } }");
  m_Player.Tap("SLGMain/ReimburseButton");
  m_Player.ExpectText("DefenseReimburseReceive/ResItemsRoot", "5000");
  m_Player.Tap("DefenseReimburseReceive/ReceiveButton");
  m_Player.WaitOpen("ItemGetEffect");

  // The gains leave one after the other, and each is gone within a few seconds.
  const auto root = m_Player.Find("ItemGetEffect/RootArea");
  int most = 0;
  for (int frame = 0; frame < 80 && IsOpen(UIFormId::ItemGetEffect); ++frame) {
    most = std::max(most, root->ChildCount() - 1);
    m_Player.Advance(drive::Player::kFrameSeconds);
  }
  EXPECT_EQ(most, 1);
}

}  // namespace
}  // namespace velmora
