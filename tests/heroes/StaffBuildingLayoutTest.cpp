// A locked fleet's tab still says which fleet it is: its padlock marks the tab beside the name, not over it.
#include <gtest/gtest.h>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

Rect Shown(drive::Player& player, const std::string& element) {
  const auto object = player.Find(element);
  if (!object) throw std::runtime_error("no " + element);
  return drive::VisibleRect(*object);
}

// Where a one-line text's letters stand on the screen, whose y grows upwards.
Rect Ink(drive::Player& player, const std::string& element) {
  const Rect box = Shown(player, element);
  if (box.IsEmpty()) return {};
  const TextLayout& layout = player.Find(element)->GetComponent<Text>()->Layout();
  if (layout.Lines().empty()) return {};
  const TextLayout::Line& line = layout.Lines().front();
  return Rect{box.x + line.Left, box.Max().y - line.Top - line.Height, line.Width, line.Height};
}

TEST(StaffBuildingLayoutTest, ALockedFleetsPadlockLeavesItsNameLegible) {
  for (const Vector2Int& shape :
       {Screen::kReferenceSize, Vector2Int(1080, 2400), Vector2Int(1536, 2048), Vector2Int(1600, 1000)}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    // A new captain has one fleet: the other three are locked.
    drive::GameClient client(
        {.Start = {.Veteran = false, .ScreenSize = shape, .ConfigJson = R"({"ForbidList": ["Guide"]})"}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    client.Open("StaffBuilding");
    player.WaitOpen("StaffBuilding");
    player.Advance(1);
    for (int fleet = 2; fleet <= 4; ++fleet) {
      const std::string tab = "StaffBuilding/FleetTab" + std::to_string(fleet);
      const Rect padlock = Shown(player, tab + "/Lock" + std::to_string(fleet) + "/#1");
      const Rect name = Ink(player, tab + "/Name");
      ASSERT_FALSE(padlock.IsEmpty()) << tab;
      ASSERT_FALSE(name.IsEmpty()) << tab << "'s name is hidden";
      EXPECT_FALSE(padlock.Overlaps(name)) << tab << "'s padlock covers its name";
      EXPECT_TRUE(padlock.Overlaps(Shown(player, tab))) << tab << "'s padlock stands off its tab";
    }
    errors.Check();
  }
}

}  // namespace
}  // namespace velmora
