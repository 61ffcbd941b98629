// The events screen and the daily centre in a tall and in a wide window: the events' tabs and list are as wide as the
// banners they lead to, the banners' marks stay inside the list, and the daily tour's panel stays on its banner's
// water.
#include <gtest/gtest.h>

#include <string>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(EventsLayoutTest, TheTabsAndTheListKeepToTheBannersWidth) {
  for (const Vector2Int& shape : {Vector2Int(546, 972), Vector2Int(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    drive::GameClient client({.Start = {.ScreenSize = shape}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    client.Open("WelfareCenter");
    player.WaitOpen("WelfareCenter");
    player.Advance(1);
    const Rect banner = player.Shown("WelfareCenter/ActivityGrid/#1/Bg");
    ASSERT_FALSE(banner.IsEmpty());
    // A pixel either way for rounding.
    const Rect span{banner.x - 1, 0, banner.width + 2, static_cast<float>(shape.y)};
    EXPECT_TRUE(drive::LiesWithin(player.Shown("WelfareCenter/Tab"), span)) << "the tabs are wider than the banners";
    EXPECT_TRUE(drive::LiesWithin(player.Shown("WelfareCenter/ActivityScroll"), span)) << "the list is wider";
    // The list clips what stands out of it, and a card's red dot stands on the banner's corner.
    const Rect dot = player.Find("WelfareCenter/ActivityGrid/#1/RedIcon")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(drive::LiesWithin(dot, player.Shown("WelfareCenter/ActivityScroll")))
        << "the first card's red dot is cut by the list's edge";
    errors.Check();
  }
}

// On the water along the banner's foot, below its title and beside its picture, which it would cover anywhere higher.
void ExpectOnTheWater(drive::Player& player, const std::string& panel, const std::string& banner) {
  const Rect shown = player.Shown(panel);
  const Rect on = player.Shown(banner);
  EXPECT_TRUE(drive::LiesWithin(shown, on)) << panel << " stands out of its banner";
  // Screen points count up from the bottom.
  EXPECT_LE(shown.Max().y, on.y + on.height / 3 + 1) << panel << " stands over the banner's picture";
}

TEST(EventsLayoutTest, TheDailyToursPanelLiesOnTheWaterOfItsBanner) {
  for (const Vector2Int& shape : {Vector2Int(546, 972), Vector2Int(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    drive::GameClient client({.Start = {.ScreenSize = shape}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    player.Tap("SLGMain/Daily");
    player.WaitOpen("Daily");
    player.ExpectText("Daily/Content/#2/Start", "Sets out from *");
    ExpectOnTheWater(player, "Daily/Content/#2/Extra_3", "Daily/Content/#2/Img");
    player.Tap("Daily/CloseBtn");
    player.WaitClosed("Daily");
    // The events list the tour fifth.
    client.Open("WelfareCenter");
    player.WaitOpen("WelfareCenter");
    player.ScrollTo("WelfareCenter/ActivityGrid/#5/Extra_8");
    player.ExpectText("WelfareCenter/ActivityGrid/#5/Start", "Sets out from *");
    ExpectOnTheWater(player, "WelfareCenter/ActivityGrid/#5/Extra_8", "WelfareCenter/ActivityGrid/#5/Bg");
    errors.Check();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
