/*
 * Drives the debugger's windows in a headless client by touch, as a player would. Find turns a
 * piece of shown text into a screen position, Tap and Drag post touches there and step the client,
 * and the tests then read the settings, the log or the screen. The constructor waits for the game
 * layer, so each test starts with the client up.
 */
#include "app/Client.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/services/SettingComponent.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class DebuggerTest : public testing::Test {
 protected:
  DebuggerTest() {
    EXPECT_TRUE(m_Client.StepUntil([this] { return m_Client.IsInGameLayer(); }));
  }

  // The middle of the first shown text that contains the fragment.
  static Vector2 Find(std::string_view fragment) {
    for (const auto& text : SceneTree::Instance().Find("Debugger")->GetComponentsInChildren<Text>()) {
      // Labels may carry markup and non-breaking spaces, which would keep a plain fragment such as
      // "Take Sample" from matching.
      const std::string shown = ReplaceAll(RichText::Strip(text->GetText()), "\u00A0", " ");
      if (shown.find(fragment) != std::string::npos) return text->Transform().ScreenRect().Center();
    }
    // Throwing lets a test assert that a text is absent as well as present.
    throw ClientCoreException(Format("Nothing shows '{0}'.", fragment));
  }

  void Drag(Vector2 from, Vector2 to) {
    Input::Post(TouchEvent{0, TouchPhase::Began, from});
    Input::Post(TouchEvent{0, TouchPhase::Moved, to});
    Input::Post(TouchEvent{0, TouchPhase::Ended, to});
    // The posted touches take effect as the client steps, so a few frames pass before the caller
    // looks at the result.
    for (int frame = 0; frame < 5; ++frame) m_Client.Step();
  }
  void Tap(std::string_view fragment) { Drag(Find(fragment), Find(fragment)); }

  TemporaryFolder m_Data;
  // Declared after m_Data, whose path it takes, and so destroyed before the folder is.
  Client m_Client{
      {.Engine = {.Headless = true}, .DataFolder = m_Data.Path(), .Debugger = true, .GameLayerEntry = [] {}}};
  LogCapture m_Log;
};

TEST_F(DebuggerTest, TheIconMovesAndOpensTheConsoleWithTheLatestLines) {
  for (int line = 0; line <= 300; ++line) Console::Write(Console::Kind::Plain, "<b>line</b> {0}", line);
  EXPECT_EQ(GameCore::Debugger()->GetRecentLogs().front().LogMessage, "<b>line</b> 1");

  Drag(Find("DEBUGGER"), Find("DEBUGGER") + Vector2(200, -300));
  EXPECT_GT(GameCore::Setting().GetFloat("Debugger.Icon.Y"), 100);
  Tap("FPS");
  // Find strips markup before it compares, so a match on "</b>" means that the console shows a
  // message's tags as plain characters.
  EXPECT_NO_THROW(Find("</b> 300"));
  if (const char* folder = std::getenv("VELMORA_SHOTS"))
    m_Client.GetEngine().SaveScreenshot(Format("{0}/debugger.png", folder));

  Tap("Info (");
  EXPECT_ANY_THROW(Find("</b> 300"));
  // The default passed here is true, so false can only come from a stored setting.
  EXPECT_FALSE(GameCore::Setting().GetBool("Debugger.Console.InfoFilter", true));
}

TEST_F(DebuggerTest, PagesDrawAndTheOperationsRestartTheClient) {
  DebuggerComponent& debugger = *GameCore::Debugger();
  // The first path is already taken, as the loop below selects it; the second would put a window
  // beneath Console.
  EXPECT_THROW(debugger.RegisterDebuggerWindow("Other/Settings", MakeRef<DebuggerWindowGroup>()), ClientCoreException);
  EXPECT_THROW(debugger.RegisterDebuggerWindow("Console/Below", MakeRef<DebuggerWindowGroup>()), ClientCoreException);
  debugger.ShowFullWindow = true;
  for (const char* path : {"Information/Environment", "Information/Input/Touch", "Profiler/Object Pool",
                           "Other/Settings", "Profiler/Memory/All"}) {
    ASSERT_TRUE(debugger.SelectDebuggerWindow(path)) << path;
    m_Client.Step();
  }
  // Needs the memory page, which is why that path comes last in the loop.
  Tap("Take Sample");
  EXPECT_NO_THROW(Find("duplicated"));

  Tap("Other");
  Tap("Operations");
  Tap("(Restart)");
  EXPECT_TRUE(m_Client.WantsRestart());
  EXPECT_THAT(m_Log.Problems(), testing::IsEmpty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
