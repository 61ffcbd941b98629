// What the harbour's screens must never draw over each other: a side button's label and the next button, a list's
// scroll thumb and its cards.
#include <gmock/gmock.h>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

Rect Shown(drive::Player& player, const std::string& element) {
  const auto object = player.Find(element);
  if (!object) throw std::runtime_error("no " + element);
  return drive::VisibleRect(*object);
}

constexpr float kClearance = 10;

TEST(HudLayoutTest, SideLabelsClearTheNextButtonAndTheYearPillSaysWhatItCounts) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.Advance(1);
  const std::vector<std::string> column = {"huodong", "FirstRecharge", "WeekCard", "Daily", "DailyMission", "BtnSign"};
  for (size_t i = 0; i + 1 < column.size(); ++i) {
    const Rect label = Shown(player, "SLGMain/" + column[i] + "/Label");
    const Rect nextDisc = Shown(player, "SLGMain/" + column[i + 1] + "/Disc");
    ASSERT_FALSE(label.IsEmpty()) << column[i];
    // The screen's y grows upwards. The text's outline and descenders reach a little beyond its line box.
    EXPECT_GE(label.y - (nextDisc.y + nextDisc.height), kClearance)
        << column[i] << "'s label runs into " << column[i + 1];
  }
  player.ExpectText("SLGMain/Year_Btn/LabYearCaption", "Year");
  player.ExpectText("SLGMain/Year_Btn/LabYear", "1*");
  errors.Check();
}

TEST(HudLayoutTest, CityHallsScrollThumbRunsBesideItsCards) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  client.Open("CityHall");
  player.WaitOpen("CityHall");
  player.Advance(1);
  const Rect thumb = Shown(player, "CityHall/ScrollRect/Thumb");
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

}  // namespace
}  // namespace velmora
