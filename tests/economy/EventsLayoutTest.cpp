// The events screen in a tall and in a wide window: its tabs and its list are as wide as the banners they lead to.
#include <gtest/gtest.h>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"

namespace velmora {
namespace {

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
    errors.Check();
  }
}

}  // namespace
}  // namespace velmora
