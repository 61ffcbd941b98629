/*
 * Draws the debugger's pages without an overlay and compares the text of their cells. Draw looks a
 * page up by its path, lets it fill a fresh gui and joins the lines; a press handed in is acted on
 * during that same draw. The console window and the frame counter are driven directly instead.
 * Several tests change state that outlives them, such as the screen size or the object pools, and
 * put it back.
 */
#include "core/framework/ObjectPoolComponent.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/debugger/DebuggerPages.h"
#include "core/support/CoreFixture.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class DebuggerPagesTest : public CoreFixture {
 protected:
  // Only the information pages are registered for every test; a test that needs another group
  // registers it itself.
  DebuggerPagesTest() { RegisterInformationPages(m_Pages); }
  ~DebuggerPagesTest() override { Screen::SetSize(Screen::kReferenceSize); }

  // What a page draws: its cells, with "|" between those of a line and " / " between lines.
  std::string Draw(std::string_view path, std::optional<DebuggerGui::Position> pressed = std::nullopt) {
    DebuggerGui gui;
    // The press must be set before OnDraw, because the page finds out about it while it draws its
    // buttons.
    gui.Begin(pressed);
    m_Pages.GetDebuggerWindow(path)->OnDraw(gui);
    std::string drawn;
    for (const auto& line : gui.Lines()) {
      if (!drawn.empty()) drawn += " / ";
      // The separator depends on the cell's index, so an empty first cell still leaves its "|".
      for (size_t cell = 0; cell < line.size(); ++cell) drawn += (cell ? "|" : "") + line[cell].Text;
    }
    return drawn;
  }

  DebuggerManager m_Pages;
};

TEST_F(DebuggerPagesTest, TheInformationPagesShowTheDeviceTheBuildAndTheInput) {
  DeviceInfo& device = DeviceInfo::Instance();
  device.Name = "Deckhand";
  device.Model = "Sloop 7";
  device.OperatingSystem = "Tideware 3";
  device.ProcessorCount = 8;
  device.ProcessorType = "Arm";
  device.MemoryMegabytes = 4096;
  GameCore::BuiltinData().GameConfig.GameVersion = "1.4.2";
  GameCore::BuiltinData().GameConfig.InternalGameVersion = "57";
  Screen::SetSize({720, 1280});
  // The touch has begun and not ended, so after the step the pointer counts as held.
  Input::Post(TouchEvent{0, TouchPhase::Began, {120, 345}});
  Step();

  const std::pair<const char*, const char*> kPages[] = {
      {"Information/System",
       "Device Name|Deckhand / Device Model|Sloop 7 / Operating System|Tideware 3 / Processor|8 x Arm / Memory|4096 "
       "MB"},
      {"Information/Environment", "Game Version|1.4.2 (57)"},
      {"Information/Screen", "Resolution|720 x 1280 / Orientation|Portrait"},
      {"Information/Input/Summary", "Pointer Position|120, 345 / Pointer Held|True"},
  };
  for (const auto& [path, shown] : kPages) EXPECT_THAT(Draw(path), testing::HasSubstr(shown)) << path;

  // Only a screen taller than it is wide is upright.
  const std::pair<Vector2Int, const char*> kScreens[] = {{{1280, 720}, "Landscape"}, {{900, 900}, "Landscape"}};
  // The square screen is the edge case: equal sides count as landscape.
  for (const auto& [size, orientation] : kScreens) {
    Screen::SetSize(size);
    EXPECT_THAT(Draw("Information/Screen"), testing::HasSubstr(Format("Orientation|{0}", orientation))) << size.x;
  }
}

// The console counts each level's lines, hides a level whose toggle is off, and shows a long line whole once chosen.
TEST_F(DebuggerPagesTest, TheConsoleCountsFiltersAndOpensItsLines) {
  // This window is not drawn through m_Pages, so the test calls Initialize and Shutdown itself.
  ConsoleWindow console;
  console.Initialize();
  const std::string longLine = "Hull breach " + std::string(200, '~');
  Console::Write(Console::Kind::Plain, "Anchored");
  Console::Write(Console::Kind::Warning, "Low tide");
  Console::Write(Console::Kind::Plain, "{0}", longLine);
  Console::Write(Console::Kind::Error, "Ran aground");
  const auto draw = [&](std::optional<DebuggerGui::Position> pressed) {
    DebuggerGui gui;
    gui.Begin(pressed);
    console.OnDraw(gui);
    std::vector<std::string> lines;
    for (const auto& line : gui.Lines()) {
      std::string cells;
      // Unlike in Draw, markup is stripped here, and an empty first cell leaves no separator.
      for (const auto& cell : line) cells += (cells.empty() ? "" : "|") + RichText::Strip(cell.Text);
      lines.push_back(cells);
    }
    return lines;
  };

  std::vector<std::string> lines = draw(std::nullopt);
  // One row of buttons and then the four lines written.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Clear All|Lock Scroll|Info (2)|Warning (1)|Error (1)|Fatal (0)");
  EXPECT_THAT(lines[1], testing::EndsWith("] Anchored"));
  // The message has 12 + 200 = 212 characters and is cut to 140, which leaves 140 - 12 = 128 of
  // the tildes. What stands before the bracket is not compared.
  EXPECT_THAT(lines[3], testing::EndsWith("] Hull breach " + std::string(140 - 12, '~')));

  // Row 0 holds the buttons, so row 3 is the third line written, the long one. The second draw has
  // no press and shows that the choice lasts.
  lines = draw(DebuggerGui::Position{3, 0});
  lines = draw(std::nullopt);
  EXPECT_THAT(lines[3], testing::EndsWith("] " + longLine));

  // Each toggle is kept the moment it is pressed.
  draw(DebuggerGui::Position{0, 2});
  // The fallback passed is true, so false can only come from a stored value. The same holds for
  // the scroll lock below.
  EXPECT_FALSE(GameCore::Setting().GetBool("Debugger.Console.InfoFilter", true));
  draw(DebuggerGui::Position{0, 1});
  EXPECT_FALSE(GameCore::Setting().GetBool("Debugger.Console.LockScroll", true));
  lines = draw(std::nullopt);
  // The two plain lines are gone, which leaves the buttons and two lines, yet the count still says
  // Info (2).
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Clear All|Lock Scroll|Info (2)|Warning (1)|Error (1)|Fatal (0)");
  EXPECT_THAT(lines[1], testing::EndsWith("] Low tide"));
  EXPECT_THAT(lines[2], testing::EndsWith("] Ran aground"));
  console.Shutdown();
}

// The window's side steps by 40 and stops at 200; a scale is chosen from its row of buttons.
TEST_F(DebuggerPagesTest, TheSettingsPageResizesAndScalesTheWindow) {
  AssetLibrary::Instance().MountBuiltin(BuildDir() / "content");
  // The settings page changes this component's Layout, so the reference shows the effect of each
  // press.
  DebuggerLayout& layout = GameComponentManager::StartComponent<DebuggerComponent>().Layout;
  RegisterOtherPages(m_Pages);
  layout.WindowRect = {10, 10, 280, 480};
  const DebuggerGui::Position kNarrower{1, 2}, kWider{1, 3}, kLower{2, 2}, kDoubleSize{3, 3};

  Draw("Other/Settings", kNarrower);
  EXPECT_EQ(layout.WindowRect.width, 240);
  Draw("Other/Settings", kNarrower);
  Draw("Other/Settings", kNarrower);
  // The width went from 280 to 240 to 200, and the third press left it there.
  EXPECT_EQ(layout.WindowRect.width, 200);
  Draw("Other/Settings", kWider);
  Draw("Other/Settings", kLower);
  EXPECT_EQ(layout.WindowRect.Size(), Vector2(240, 440));

  Draw("Other/Settings", kDoubleSize);
  EXPECT_EQ(layout.WindowScale, 2);
  EXPECT_THAT(Draw("Other/Settings"), testing::HasSubstr("Width|240|-|+ / Height|440|-|+ / 0.5x|1.0x|1.5x|2.0x|2.5x"));
}

struct Buoy : ObjectBase {
  // The base is built before Chain is initialised, so it gets the member's address and must not
  // read its value yet.
  Buoy() : ObjectBase("Buoy", &Chain) {}
  int Chain = 0;
};

// A pool that never lets its objects expire says so in words, and one that does gives its seconds.
TEST_F(DebuggerPagesTest, TheObjectPoolPageShowsWhenEachPoolsObjectsExpire) {
  ObjectPoolManager& pools = GameCore::ObjectPool();
  // Capacity and priority are left out here, so the page shows their defaults: the largest int and
  // 0.
  pools.CreateSingleSpawnObjectPool<Buoy>("Kept", {.ExpireTime = ObjectPoolLimits::kNever});
  pools.CreateSingleSpawnObjectPool<Buoy>("Brief", {.Capacity = 5, .ExpireTime = 30, .Priority = 3});
  RegisterProfilerPages(m_Pages);
  // The pools must exist while the page is drawn, so the text is kept and compared once they are
  // destroyed.
  const std::string drawn = Draw("Profiler/Object Pool");
  pools.DestroyObjectPool<Buoy>("Kept");
  pools.DestroyObjectPool<Buoy>("Brief");
  EXPECT_THAT(drawn, testing::HasSubstr("Buoy.Kept</b> / Count|0 / Can Release Count|0 / Capacity|2147483647 / "
                                        "Expire Time|Never / Priority|0 / "));
  // EndsWith also requires Brief to be the last pool on the page.
  EXPECT_THAT(drawn, testing::EndsWith("Buoy.Brief</b> / Count|0 / Can Release Count|0 / Capacity|5 / "
                                       "Expire Time|30 s / Priority|3"));
}

// The rate is worked out over each half second, from the frames that it took.
TEST(FpsCounterTest, CountsTheFramesOfEachHalfSecond) {
  FpsCounter counter;
  // The first frame gives a rate at once, 1 / 0.25 = 4. The next two complete the first half
  // second and give 2 / 0.25 = 8, and the last two fill the second one and give 2 / 0.5 = 4. In
  // between, the old rate stands. These fractions are exact in binary, so the rates can be
  // compared with ==.
  const std::pair<float, float> kFrames[] = {{0.25f, 4}, {0.125f, 4}, {0.125f, 8}, {0.25f, 8}, {0.25f, 4}};
  for (const auto& [seconds, rate] : kFrames) {
    counter.Update(seconds);
    EXPECT_EQ(counter.CurrentFps(), rate) << seconds;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
