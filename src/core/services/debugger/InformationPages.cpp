/*
 * Fills the "Information" branch with read-only pages about the device, the build, the screen,
 * input, scenes, paths and time. Each draw function reads the current values and writes them as
 * lines of a name and a value, so a page follows changes from frame to frame without storing
 * anything. As the functions hold no state, a table of paths and function pointers describes the
 * whole branch. A function runs only while its page is selected and drawn.
 */
#include "core/framework/BaseComponent.h"
#include "core/framework/VersionUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/lists/ResourceCatalogue.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/debugger/DebuggerPages.h"
#include "core/services/localization/LocalizationComponent.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoragePaths.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// Rounds to whole numbers: (12.6, 40.2) reads "13, 40".
std::string PointText(Vector2 point) { return Format("{0:F0}, {1:F0}", point.x, point.y); }

void DrawSystem(DebuggerGui& gui) {
  const DeviceInfo& device = DeviceInfo::Instance();
  gui.Item("Device Name", device.Name);
  gui.Item("Device Model", device.Model);
  gui.Item("Operating System", device.OperatingSystem);
  gui.Item("Processor", Format("{0} x {1}", device.ProcessorCount, device.ProcessorType));
  gui.Item("Memory", Format("{0} MB", device.MemoryMegabytes));
}

void DrawEnvironment(DebuggerGui& gui) {
  const ResourceComponent& resource = GameCore::Resource();
  gui.Item("Product Name", Application::Instance().ProductName);
  gui.Item("Identifier", Application::Instance().Identifier);
  gui.Item("Game Version", Format("{0} ({1})", Version::GameVersion(), Version::InternalGameVersion()));
  gui.Item("Resource Version", Format("{0} ({1})", resource.Catalogue().ApplicableGameVersion(),
                                      resource.Catalogue().InternalResourceVersion()));
  gui.Item("Resource Mode", resource.ResourceMode());
  gui.Item("Language", GameCore::Localization().Language());
  gui.Item("System Language", GameCore::Localization().SystemLanguage());
  gui.Item("Target Frame Rate", GameCore::Base().FrameRate());
  gui.Item("Run In Background", GameCore::Base().RunInBackground());
  gui.Item("Internet Reachability", InternetReachability());
}

void DrawScreen(DebuggerGui& gui) {
  gui.Item("Resolution", Format("{0} x {1}", Screen::Width(), Screen::Height()));
  // A square screen, with an aspect of exactly 1, counts as landscape.
  gui.Item("Orientation", Screen::Aspect() < 1 ? "Portrait" : "Landscape");
  gui.Item("Never Sleep", GameCore::Base().NeverSleep());
}

void DrawGraphics(DebuggerGui& gui) {
  gui.Item("Device", DeviceInfo::Instance().GraphicsName);
  gui.Item("Cameras", Camera::All().size());
}

void DrawInputSummary(DebuggerGui& gui) {
  gui.Item("Pointer Position", PointText(Input::PointerPosition()));
  gui.Item("Pointer Held", Input::PointerHeld());
  gui.Item("Wheel", Input::Wheel());
}

void DrawTouches(DebuggerGui& gui) {
  gui.Item("Touch Count", Input::TouchCount());
  // One line for each current touch, so the page shrinks to the count alone when there are none.
  for (const Touch& touch : Input::Touches()) gui.Item(Format("Finger {0}", touch.FingerId), PointText(touch.Position));
}

void DrawScenes(DebuggerGui& gui) {
  gui.Item("Active Scene", SceneTree::Instance().Active().Name());
  for (const Handle<Scene>& scene : SceneTree::Instance().Scenes()) {
    // Counts the top-level objects only, not their descendants.
    gui.Item(scene->Name(), Format("{0} roots", scene->Roots().size()));
  }
}

void DrawPaths(DebuggerGui& gui) {
  gui.Item("Read-Only Path", StoragePaths::Instance().ReadOnly);
  gui.Item("Persistent Data Path", StoragePaths::Instance().Persistent);
  gui.Item("Temporary Cache Path", StoragePaths::Instance().Cache);
}

void DrawTime(DebuggerGui& gui) {
  gui.Item("Time Scale", Time::Scale());
  gui.Item("Time", Format("{0:F1} s", Time::Now()));
  gui.Item("Unscaled Time", Format("{0:F1} s", Time::UnscaledNow()));
  // The unscaled delta is in seconds, so 0.0167 reads "16.7 ms", and the time scale has no effect
  // on it.
  gui.Item("Frame Time", Format("{0:F1} ms", Time::UnscaledDelta() * 1000));
  gui.Item("Frame Count", Time::FrameCount());
}

void DrawQuality(DebuggerGui& gui) { gui.Item("Quality Level", Application::Instance().QualityLevel); }

// Drawn by five of the pages below, which keep their place in the toolbar but report only this.
void DrawUnsupported(DebuggerGui& gui) { gui.Item("Supported", false); }

}  // namespace

void RegisterInformationPages(DebuggerManager& debugger) {
  // The order here is the order of the buttons, and the first row of each group is the one
  // selected at first. A group such as "Information/Input" comes into being with the first path
  // that names it, and a path listed twice would make the registration throw.
  const std::pair<const char*, SimpleDebuggerWindow::Draw> pages[] = {
      {"Information/System", DrawSystem},
      {"Information/Environment", DrawEnvironment},
      {"Information/Screen", DrawScreen},
      {"Information/Graphics", DrawGraphics},
      {"Information/Input/Summary", DrawInputSummary},
      {"Information/Input/Touch", DrawTouches},
      {"Information/Input/Location", DrawUnsupported},
      {"Information/Input/Acceleration", DrawUnsupported},
      {"Information/Input/Gyroscope", DrawUnsupported},
      {"Information/Input/Compass", DrawUnsupported},
      {"Information/Other/Scene", DrawScenes},
      {"Information/Other/Path", DrawPaths},
      {"Information/Other/Time", DrawTime},
      {"Information/Other/Quality", DrawQuality},
      {"Information/Other/Web Player", DrawUnsupported},
  };
  // Each row needs a window of its own, even where rows share a function: a group marks a button
  // as selected by comparing windows, so a shared one would light up several.
  for (const auto& [path, draw] : pages) debugger.RegisterDebuggerWindow(path, MakeRef<SimpleDebuggerWindow>(draw));
}

}  // namespace velmora
