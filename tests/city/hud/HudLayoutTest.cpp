// What the harbour's screens must never draw over each other: a side button's label and the next button, a padlock and
// its button's label, a list's scroll thumb and its cards.
#include <gmock/gmock.h>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr float kClearance = 10;

TEST(HudLayoutTest, SideLabelsClearTheNextButtonAndTheYearPillSaysWhatItCounts) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.Advance(1);
  const std::vector<std::string> column = {"huodong", "FirstRecharge", "WeekCard", "Daily", "DailyMission", "BtnSign"};
  for (size_t i = 0; i + 1 < column.size(); ++i) {
    const Rect label = player.Shown("SLGMain/" + column[i] + "/Label");
    const Rect nextDisc = player.Shown("SLGMain/" + column[i + 1] + "/Disc");
    ASSERT_FALSE(label.IsEmpty()) << column[i];
    // The screen's y grows upwards. The text's outline and descenders reach a little beyond its line box.
    EXPECT_GE(label.y - (nextDisc.y + nextDisc.height), kClearance)
        << column[i] << "'s label runs into " << column[i + 1];
  }
  player.ExpectText("SLGMain/Year_Btn/LabYearCaption", "Year");
  errors.Check();
}

// A locked button wears its padlock on its disc, over the picture of what it opens, and its label stays legible.
TEST(HudLayoutTest, PadlocksStandOnTheirDiscsClearOfTheLabels) {
  for (const Vector2Int& shape : drive::kLayoutShapes) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    drive::GameClient client(
        {.Start = {.Veteran = false, .ScreenSize = shape, .ConfigJson = R"({"ForbidList": ["Guide"]})"}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    player.Advance(1);
    for (const auto& [button, lock] : {std::pair{"Union", "UnionLock"}, std::pair{"OutCity", "OutCityLock"}}) {
      // A new captain's alliance is locked; the way to sea may be open already, and its lock is placed all the same.
      const auto padlock = player.Find(std::string("SLGMain/") + lock);
      ASSERT_TRUE(padlock) << lock;
      padlock->SetActive(true);
      player.Advance(0.1f);
      const Rect shown = player.Shown(std::string("SLGMain/") + lock);
      const Rect disc = player.Shown(std::string("SLGMain/") + button + "/Disc");
      const Rect label = player.Shown(std::string("SLGMain/") + button + "/Label");
      ASSERT_FALSE(shown.IsEmpty()) << lock;
      EXPECT_TRUE(drive::LiesWithin(shown, disc)) << lock << " stands off its disc";
      EXPECT_FALSE(shown.Overlaps(label)) << lock << " covers the label";
    }
    errors.Check();
  }
}

TEST(HudLayoutTest, CityHallsScrollThumbRunsBesideItsCards) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  client.Open("CityHall");
  player.WaitOpen("CityHall");
  player.Advance(1);
  const Rect thumb = player.Shown("CityHall/ScrollRect/Thumb");
  ASSERT_FALSE(thumb.IsEmpty());
  const auto content = player.Find("CityHall/ScrollRect/Content");
  ASSERT_TRUE(content);
  int cards = 0;
  for (const auto& card : content->Children()) {
    const Rect shown = drive::VisibleRect(*card);
    if (shown.IsEmpty()) continue;
    ++cards;
    EXPECT_FALSE(shown.Overlaps(thumb)) << card->Name();
  }
  EXPECT_GE(cards, 4);
  errors.Check();
}

// The arrow at the foot of City Hall promises more below: the veteran's page runs on, a new captain's fits a tall
// screen.
TEST(HudLayoutTest, CityHallsArrowShowsOnlyWhileMoreLiesBelow) {
  for (const bool veteran : {true, false}) {
    SCOPED_TRACE(veteran ? "veteran" : "new captain");
    drive::GameClient client({.Start = {.Veteran = veteran,
                                        .ScreenSize = veteran ? Screen::kReferenceSize : Vector2Int(1080, 2400),
                                        .ConfigJson = R"({"ForbidList": ["Guide"]})"}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    client.Open("CityHall");
    player.WaitOpen("CityHall");
    player.Advance(1);
    if (veteran) {
      player.ExpectVisible("CityHall/xiahuatishi");
    } else {
      player.ExpectHidden("CityHall/ScrollRect/Thumb");
      player.ExpectHidden("CityHall/xiahuatishi");
    }
    errors.Check();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
