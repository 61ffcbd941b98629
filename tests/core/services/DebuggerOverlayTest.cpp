/*
 * Draws pages into the debugger overlay and reads the result back from the scene tree, as text,
 * tints and presses. Page builds a gui from plain strings, Show hands it to the overlay and steps
 * a frame, and Shown turns the objects under "Debugger" into one string to compare. A test may
 * call Show several times, which checks how one overlay takes on new content.
 */
#include "core/services/debugger/DebuggerOverlay.h"
#include "core/support/CoreFixture.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class DebuggerOverlayTest : public CoreFixture {
 protected:
  // At scale 1 a screen 660 pixels wide has a pixel to each unit of the window.
  DebuggerOverlayTest() {
    Screen::SetSize({660, 990});
    AssetLibrary::Instance().MountBuiltin(BuildDir() / "content");
  }
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  ~DebuggerOverlayTest() override { Screen::SetSize(Screen::kReferenceSize); }

  // What the window shows: its cells, with "|" between those of a line and " / " between lines.
  static std::string Shown() {
    std::string shown;
    const SceneObject* lastLine = nullptr;
    for (const auto& text : SceneTree::Instance().Find("Debugger")->GetComponentsInChildren<Text>()) {
      // A text sits in a cell and the cell in a line, so two texts with the same grandparent
      // belong to one line.
      const SceneObject* cell = text->Object().ParentPointer();
      const SceneObject* line = cell ? cell->ParentPointer() : nullptr;
      if (!shown.empty()) shown += line == lastLine ? "|" : " / ";
      shown += RichText::Strip(text->GetText());
      lastLine = line;
    }
    return shown;
  }

  static DebuggerGui Page(const std::vector<std::vector<std::string>>& fixed,
                          const std::vector<std::vector<std::string>>& scrolled) {
    DebuggerGui gui;
    // This press belongs to the gui alone: the overlay still has nothing to take until one of its
    // own buttons is clicked.
    gui.Begin(DebuggerGui::Position{1, 1});
    for (const auto& line : fixed) {
      gui.NewLine();
      // "[A]" is a button, and "[*A]" one that is on.
      for (const auto& cell : line) cell.starts_with("[") ? (void)gui.Button(cell, cell[1] == '*') : gui.Label(cell);
    }
    gui.BeginScroll();
    for (const auto& line : scrolled) {
      gui.NewLine();
      for (const auto& cell : line) gui.Label(cell);
    }
    return gui;
  }

  void Show(const DebuggerGui& gui) {
    // Made at the first call and kept, so later calls give new frames to the same overlay.
    if (!m_Overlay) m_Overlay.emplace();
    // The overlay moves m_Rect itself when the window would leave the screen, and a test can read
    // the corrected place afterwards.
    m_Overlay->Show("Console", gui, m_Rect, 1);
    Step();
  }

  std::optional<DebuggerOverlay> m_Overlay;
  Rect m_Rect{100, 50, 300, 200};
};

TEST_F(DebuggerOverlayTest, ShowsTheLinesOfEachFrameAndHidesThoseItNoLongerHas) {
  Show(Page({{"Clear", "[Info]"}, {"Filter"}}, {{"one"}, {"two", "2"}, {"three"}}));
  EXPECT_EQ(Shown(), "Console / Clear|[Info] / Filter / one / two|2 / three");

  // Fewer lines than before but a wider one, so old lines must vanish while new cells appear.
  Show(Page({{"Clear"}}, {{"four", "4", "IV"}}));
  EXPECT_EQ(Shown(), "Console / Clear / four|4|IV");

  Show(Page({}, {{"five"}, {"six"}}));
  EXPECT_EQ(Shown(), "Console / five / six");
}

TEST_F(DebuggerOverlayTest, ButtonsAreTintedByTheirStateAndAPressGivesItsLineAndCellOnce) {
  Show(Page({{"Clear", "[*Info]", "[Warning]"}, {"Filter", "[Error]"}}, {}));
  std::map<std::string, Handle<Button>> cells;
  for (const auto& button : SceneTree::Instance().Find("Debugger")->GetComponentsInChildren<Button>()) {
    // Labels such as "Clear" have a Button as well, so they are found here too and can be clicked
    // below.
    cells[RichText::Strip(button->GetComponentInChildren<Text>()->GetText())] = button;
  }
  const auto tint = [&](const char* cell) { return cells.at(cell)->GetComponent<Image>()->GetColor(); };
  EXPECT_EQ(tint("Clear"), Color::Clear());
  EXPECT_NE(tint("[Warning]"), Color::Clear());
  EXPECT_NE(tint("[*Info]"), Color::Clear());
  EXPECT_NE(tint("[*Info]"), tint("[Warning]"));
  EXPECT_EQ(tint("[Error]"), tint("[Warning]"));

  EXPECT_EQ(m_Overlay->TakePress(), std::nullopt);
  // A click on a label is no press.
  cells.at("Clear")->OnPointerClick({});
  EXPECT_EQ(m_Overlay->TakePress(), std::nullopt);
  cells.at("[Error]")->OnPointerClick({});
  // "[Error]" is the second cell of the second line, which is {1, 1} counted from zero. Taking the
  // press also clears it.
  EXPECT_EQ(m_Overlay->TakePress(), (DebuggerGui::Position{1, 1}));
  EXPECT_EQ(m_Overlay->TakePress(), std::nullopt);
}

TEST_F(DebuggerOverlayTest, KeepsTheWindowOnTheScreen) {
  struct Case {
    Rect given;
    Vector2 kept;
  };
  // The screen is 660 by 990 units, and at least 40 of the window stay on it each way.
  const Case kCases[] = {
      {{100, 50, 300, 200}, {100, 50}},
      {{700, 1200, 300, 200}, {620, 950}},
      {{-500, -30, 300, 200}, {-260, 0}},
      {{-200, 10, 640, 480}, {-200, 10}},
  };
  // The far corner stops at 660 - 40 = 620 and 990 - 40 = 950. On the left a window 300 wide stops
  // at 40 - 300 = -260, but at the top it stops at 0.
  for (const Case& each : kCases) {
    m_Rect = each.given;
    Show(Page({{"Clear"}}, {}));
    EXPECT_EQ(m_Rect.Min(), each.kept) << each.given.x << ", " << each.given.y;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
