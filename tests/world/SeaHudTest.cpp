// The main screen at sea: its right column folds away, so that the sea under it can be tapped, and its tab keeps the
// badges of what it hides.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/Screen.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kColumn[] = {"huodong", "FirstRecharge", "WeekCard", "Daily", "DailyMission", "BtnSign"};

// Where a button stood, as a point from the top-left corner of the screen, as taps are given.
Vector2 Middle(const Rect& shown) {
  return {shown.x + shown.width / 2, static_cast<float>(Screen::Height()) - (shown.y + shown.height / 2)};
}

TEST(SeaHudTest, TheRightColumnFoldsAwayAtSeaAndStaysFoldedUntilItsTabIsTapped) {
  for (const Vector2Int& shape : {Vector2Int(546, 972), Screen::kReferenceSize, Vector2Int(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    drive::GameClient client({.Start = {.ScreenSize = shape}});
    drive::ErrorWatch errors;
    drive::Player player(client);
    player.WaitOpen("SLGMain", 30);
    player.WaitClosed("Loading", 30);
    player.Advance(2);
    player.ExpectHidden("SLGMain/RightFold");

    player.Tap("SLGMain/OutCity");
    player.Advance(4);
    const Vector2 underDaily = Middle(player.Shown("SLGMain/Daily/Disc"));
    const Vector2 underSignIn = Middle(player.Shown("SLGMain/BtnSign/Disc"));
    player.ExpectHidden("SLGMain/RightFoldDot");
    player.Tap("SLGMain/RightFold");
    for (const char* button : kColumn) player.ExpectHidden(std::string("SLGMain/") + button);
    // The veteran has events waiting: the folded tab says so.
    player.ExpectVisible("SLGMain/RightFoldDot");
    // The sea under the buttons answers: it opens the cell's pop-up, not the daily screen.
    player.TapAt(underDaily);
    player.WaitOpen("GridPopup");
    player.Back();
    player.WaitClosed("GridPopup");
    player.TapAt(underSignIn);
    player.WaitOpen("GridPopup");
    player.Back();
    player.WaitClosed("GridPopup");

    // The harbour shows the column whole and no tab; the sea remembers that it was folded.
    player.Tap("SLGMain/BackCity");
    player.Advance(4);
    player.ExpectVisible("SLGMain/Daily");
    player.ExpectHidden("SLGMain/RightFold");
    player.Tap("SLGMain/OutCity");
    player.Advance(4);
    player.ExpectHidden("SLGMain/Daily");
    player.Tap("SLGMain/RightFold");
    for (const char* button : kColumn) player.ExpectVisible(std::string("SLGMain/") + button);
    player.ExpectHidden("SLGMain/RightFoldDot");
    player.Tap("SLGMain/Daily");
    player.WaitOpen("Daily");
    errors.Check();
  }
}

// Two fingers spread apart may take the camera a little nearer than it rests; let go, and it springs back to its
// nearest zoom. At sea the camera looks down at a slant and zooms by its distance to the water; in the harbour it
// looks straight down and zooms by the height of its view.
TEST(SeaHudTest, APinchPastTheNearestZoomSpringsBackWhenTheFingersLetGo) {
  struct Case {
    const char* Button;
    bool InHarbour;
    float Rest;
  };
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  for (const Case& scene : {Case{"SLGMain/OutCity", false, 9.5f}, Case{"SLGMain/BackCity", true, 11}}) {
    SCOPED_TRACE(scene.Button);
    player.Tap(scene.Button);
    player.Advance(4);
    WorldCamera& camera = scene.InHarbour ? ClientCore::City::Camera() : SceneManager::World().Camera();
    const auto zoom = [&] { return scene.InHarbour ? camera.GetOrthSize() : camera.GetLookDistance(); };
    float nearest = std::numeric_limits<float>::max();
    player.AfterFrame = [&] { nearest = std::min(nearest, zoom()); };
    player.Wheel(60);
    player.AfterFrame = {};
    EXPECT_LT(nearest, scene.Rest - 0.25f);
    player.Advance(1);
    EXPECT_FLOAT_EQ(zoom(), scene.Rest);
  }
  errors.Check();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
