// What the relief for a lost defence hands over flies to where it is kept: each resource it holds, and the items only
// when it holds some.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using ReliefTest = ScreenFixture;

// A relief of fish alone, as the server may send one, and one of fish and items. Each gain flies for a second and the
// next leaves 0.3 seconds after it, so all of them are in the air together: the fish alone, or the fish and the items,
// and no item of none after them.
TEST_F(ReliefTest, AReliefFliesEachResourceAndItsItemsOnlyWhenItHoldsSome) {
  struct Case {
    int Items;
    const char* Shown;
    int Flights;
  };
  for (const Case& c : {Case{0, "5000", 1}, Case{3, "5000 3", 2}}) {
    SCOPED_TRACE(c.Items);
    Server(Format(
        "push Msg.NsDefenseReimburseChanged reimburseList {{ battleTicks: 1 resourceList {{ type: 4 num: 5000 }} "
        "propNum: {0} }}",
        c.Items));
    m_Player.Tap("SLGMain/ReimburseButton");
    m_Player.ExpectText("DefenseReimburseReceive/ResItemsRoot", c.Shown);
    m_Player.Tap("DefenseReimburseReceive/ReceiveButton");
    m_Player.WaitOpen("ItemGetEffect");

    const auto root = m_Player.Find("ItemGetEffect/RootArea");
    int most = 0;
    for (int frame = 0; frame < 80 && IsOpen(UIFormId::ItemGetEffect); ++frame) {
      most = std::max(most, root->ChildCount() - 1);
      m_Player.Advance(drive::Player::kFrameSeconds);
    }
    EXPECT_EQ(most, c.Flights);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
