/*
 * Drives the debug console once per frame. While it is active, the page tree describes itself into
 * m_Gui, the overlay shows the result, and the layout, which dragging or a page may have altered,
 * goes back to the settings. A click travels the other way: the overlay notes the cell's position,
 * and the next frame's Begin hands it to the page that draws a button there.
 */
#include "core/services/debugger/DebuggerComponent.h"

#include "core/services/SettingComponent.h"
#include "core/services/debugger/DebuggerOverlay.h"
#include "core/services/debugger/DebuggerPages.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr float kFpsUpdateInterval = 0.5f;

#ifdef NDEBUG
constexpr bool kIsDevelopmentBuild = false;
#else
constexpr bool kIsDevelopmentBuild = true;
#endif

// Holds pointers into the given layout, so that Init and StoreLayout share one table for reading
// and writing. The layout must outlive the result.
std::array<std::pair<const char*, float*>, 7> SettingsOf(DebuggerLayout& layout) {
  return {{{"Debugger.Icon.X", &layout.IconRect.x},
           {"Debugger.Icon.Y", &layout.IconRect.y},
           {"Debugger.Window.X", &layout.WindowRect.x},
           {"Debugger.Window.Y", &layout.WindowRect.y},
           {"Debugger.Window.Width", &layout.WindowRect.width},
           {"Debugger.Window.Height", &layout.WindowRect.height},
           {"Debugger.Window.Scale", &layout.WindowScale}}};
}

}  // namespace

void FpsCounter::Update(float realElapseSeconds) {
  ++m_Frames;
  m_Accumulator += realElapseSeconds;
  m_TimeLeft -= realElapseSeconds;
  if (m_TimeLeft > 0) return;
  m_CurrentFps = m_Accumulator > 0 ? static_cast<float>(m_Frames) / m_Accumulator : 0;
  m_Frames = 0;
  m_Accumulator = 0;
  // Adding keeps the overshoot: if 0.01 s was left and a frame takes 0.03 s, the next interval is
  // 0.48 s. The time left starts at zero, so the first call already gives a reading.
  m_TimeLeft += kFpsUpdateInterval;
}

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (ActiveWindow) m_DebuggerWindowRoot.OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerManager::RegisterDebuggerWindow(std::string_view path, const Ref<IDebuggerWindow>& window) {
  m_DebuggerWindowRoot.RegisterDebuggerWindow(path, window);
  window->Initialize();
}

DebuggerComponent::DebuggerComponent() = default;

DebuggerComponent::~DebuggerComponent() = default;

void DebuggerComponent::Setup() {
  ActiveWindow = ActiveWindowType == DebuggerActiveWindowType::Open ||
                 (ActiveWindowType == DebuggerActiveWindowType::Auto && kIsDevelopmentBuild);
}

void DebuggerComponent::Init() {
  for (const auto& [name, value] : SettingsOf(Layout)) *value = GameCore::Setting().GetFloat(name, *value);
  // The root selects whatever is registered first, so the console is the opening page.
  RegisterDebuggerWindow("Console", m_ConsoleWindow);
  RegisterInformationPages(*this);
  RegisterProfilerPages(*this);
  RegisterOtherPages(*this);
}

void DebuggerComponent::Update() {
  m_FpsCounter.Update(Time::UnscaledDelta());
  if (ActiveWindow) {
    Draw();
    StoreLayout();
  } else {
    m_Overlay.reset();
  }
  // The request is cleared before the call, and nothing of the component is used after it.
  if (const auto type = std::exchange(m_PendingShutdown, std::nullopt)) GameComponentManager::Shutdown(*type);
}

void DebuggerComponent::Draw() {
  if (!m_Overlay) m_Overlay = std::make_unique<DebuggerOverlay>();
  m_Gui.Begin(m_Overlay->TakePress());
  if (ShowFullWindow) {
    m_DebuggerWindowRoot.DrawToolbar(m_Gui);
    // The button joins the toolbar's line, which is still the last one. A press hides the window
    // from the next frame on.
    if (m_Gui.Button("<b>Close</b>")) ShowFullWindow = false;
    m_DebuggerWindowRoot.DrawSelected(m_Gui);
    m_Overlay->Show("<b>CLIENT CORE DEBUGGER</b>", m_Gui, Layout.WindowRect, Layout.WindowScale);
  } else {
    m_Gui.NewLine();
    ShowFullWindow =
        m_Gui.Button(m_ConsoleWindow->InWorstColor(Format("<b>FPS: {0:F2}</b>", m_FpsCounter.CurrentFps())));
    m_Overlay->Show("<b>DEBUGGER</b>", m_Gui, Layout.IconRect, Layout.WindowScale);
  }
}

void DebuggerComponent::StoreLayout() {
  SettingComponent& setting = GameCore::Setting();
  for (const auto& [name, value] : SettingsOf(Layout)) {
    if (!setting.HasSetting(name) || setting.GetFloat(name) != *value) setting.SetFloat(name, *value);
  }
}

}  // namespace velmora
