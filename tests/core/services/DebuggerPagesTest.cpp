#include "core/launch/BuiltinDataComponent.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/debugger/DebuggerPages.h"
#include "core/support/CoreFixture.h"
#include "engine/app/DeviceInfo.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

class DebuggerPagesTest : public CoreFixture {
 protected:
  DebuggerPagesTest() { RegisterInformationPages(m_Pages); }
  ~DebuggerPagesTest() override { Screen::SetSize(Screen::kReferenceSize); }

  // What a page draws: its cells, with "|" between those of a line and " / " between lines.
  std::string Draw(std::string_view path) {
    DebuggerGui gui;
    gui.Begin(std::nullopt);
    m_Pages.GetDebuggerWindow(path)->OnDraw(gui);
    std::string drawn;
    for (const auto& line : gui.Lines()) {
      if (!drawn.empty()) drawn += " / ";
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
}

}  // namespace
}  // namespace velmora
