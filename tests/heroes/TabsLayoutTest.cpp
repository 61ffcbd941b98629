// The tabs of the fleets and of the smithy at every screen shape: a locked fleet's tab still says which fleet it is,
// its padlock beside the name rather than over it, and the names of a row of tabs are set at one size.
#include <gtest/gtest.h>

#include <string_view>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Where a one-line text's letters stand on the screen, whose y grows upwards.
Rect Ink(drive::Player& player, const std::string& element) {
  const Rect box = player.Shown(element);
  if (box.IsEmpty()) return {};
  const TextLayout& layout = player.Find(element)->GetComponent<Text>()->Layout();
  if (layout.Lines().empty()) return {};
  const TextLayout::Line& line = layout.Lines().front();
  return Rect{box.x + line.Left, box.Max().y - line.Top - line.Height, line.Width, line.Height};
}

TEST(TabsLayoutTest, ALockedFleetsPadlockLeavesItsNameLegible) {
  for (const Vector2Int& shape : drive::kLayoutShapes) {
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
      const Rect padlock = player.Shown(tab + "/Lock" + std::to_string(fleet) + "/#1");
      const Rect name = Ink(player, tab + "/Name");
      ASSERT_FALSE(padlock.IsEmpty()) << tab;
      ASSERT_FALSE(name.IsEmpty()) << tab << "'s name is hidden";
      EXPECT_FALSE(padlock.Overlaps(name)) << tab << "'s padlock covers its name";
      EXPECT_TRUE(padlock.Overlaps(player.Shown(tab))) << tab << "'s padlock stands off its tab";
    }
    errors.Check();
  }
}

// A name too long for its tab would be shrunk alone, and stand out among the others.
TEST(TabsLayoutTest, TheNamesOfARowOfTabsShareOneSize) {
  const std::pair<const char*, const char*> rows[] = {
      {"StaffBuilding", "StaffBuilding/Tab"},
      {"SmithyManufacture", "SmithyManufacture/ButtonGroup"},
      {"SmithyStrengthen", "SmithyStrengthen/ButtonGroup"},
  };
  for (const Vector2Int& shape : drive::kLayoutShapes) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    drive::GameClient client({.Start = {.ScreenSize = shape}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    for (const auto& [form, row] : rows) {
      std::string_view(form) == "StaffBuilding" ? client.Open(form) : client.OpenSample(form);
      player.WaitOpen(form);
      player.Advance(1);
      std::vector<std::pair<std::string, float>> sizes;
      for (const Handle<Text>& text : player.Find(row)->GetComponentsInChildren<Text>()) {
        if (!text->GetText().empty()) sizes.emplace_back(text->GetText(), text->Layout().FontSize());
      }
      ASSERT_GE(sizes.size(), 2U) << row;
      for (const auto& [name, size] : sizes) EXPECT_EQ(size, sizes.front().second) << form << ": " << name;
      player.Back();
      player.WaitClosed(form);
    }
    errors.Check();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
