#pragma once

#include <memory>
#include <optional>

#include "core/framework/GameCore.h"
#include "core/framework/GameModuleManager.h"
#include "core/services/debugger/ConsoleWindow.h"
#include "engine/scene/Math.h"

namespace velmora {

class DebuggerOverlay;

// `Auto` shows the console in a development build only.
enum class DebuggerActiveWindowType { Auto, Close, Open };

// From the top-left corner of the screen, in units of the overlay.
struct DebuggerLayout {
  static constexpr Rect DefaultIconRect{10, 10, 60, 60};
  static constexpr Rect DefaultWindowRect{10, 10, 640, 480};
  static constexpr float DefaultWindowScale = 1;

  Rect IconRect = DefaultIconRect;
  Rect WindowRect = DefaultWindowRect;
  float WindowScale = DefaultWindowScale;
};

class FpsCounter {
 public:
  void Update(float realElapseSeconds);
  float CurrentFps() const { return m_CurrentFps; }

 private:
  float m_CurrentFps = 0;
  int m_Frames = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

// The tree of pages.
class DebuggerManager : public ClientCoreModule {
 public:
  int Priority() const override { return -1; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { m_DebuggerWindowRoot.Shutdown(); }

  void RegisterDebuggerWindow(std::string_view path, const Ref<IDebuggerWindow>& window);
  Ref<IDebuggerWindow> GetDebuggerWindow(std::string_view path) const {
    return m_DebuggerWindowRoot.GetDebuggerWindow(path);
  }
  bool SelectDebuggerWindow(std::string_view path) { return m_DebuggerWindowRoot.SelectDebuggerWindow(path); }

  bool ActiveWindow = false;

 protected:
  DebuggerWindowGroup m_DebuggerWindowRoot;
};

// The developers' overlay: an icon with the frame rate, which opens a window of pages. The core does not add it;
// `velmora --debugger` does.
class DebuggerComponent : public ModuleComponent<DebuggerManager> {
 public:
  DebuggerComponent();
  ~DebuggerComponent() override;

  void Setup() override;
  void Init() override;
  using DebuggerManager::Update;
  void Update() override;

  std::vector<LogNode> GetRecentLogs(size_t count = ConsoleWindow::kMaxLine) const {
    return m_ConsoleWindow->GetRecentLogs(count);
  }
  // For a page, which cannot shut the core down while it is being drawn.
  void RequestShutdown(ShutdownType type) { m_PendingShutdown = type; }

  DebuggerActiveWindowType ActiveWindowType = DebuggerActiveWindowType::Auto;
  bool ShowFullWindow = false;
  // Changes are kept in the settings.
  DebuggerLayout Layout;

 private:
  void Draw();
  void StoreLayout();

  Ref<ConsoleWindow> m_ConsoleWindow = MakeRef<ConsoleWindow>();
  FpsCounter m_FpsCounter;
  DebuggerGui m_Gui;
  std::unique_ptr<DebuggerOverlay> m_Overlay;
  std::optional<ShutdownType> m_PendingShutdown;
};

}  // namespace velmora
