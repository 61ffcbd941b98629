#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Trackable.h"
#include "core/services/debugger/DebuggerGui.h"

namespace velmora {

// One page of the debug console.
class IDebuggerWindow : public Trackable {
 public:
  virtual void Initialize() {}
  virtual void Shutdown() {}
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDraw(DebuggerGui& gui) = 0;
};

// A scrolling page without state of its own.
class SimpleDebuggerWindow final : public IDebuggerWindow {
 public:
  using Draw = void (*)(DebuggerGui& gui);

  explicit SimpleDebuggerWindow(Draw draw) : m_Draw(draw) {}

  void OnDraw(DebuggerGui& gui) override {
    gui.BeginScroll();
    m_Draw(gui);
  }

 private:
  Draw m_Draw;
};

// A page of named pages, of which one is selected. A path such as "Profiler/Summary" leads through the groups.
class DebuggerWindowGroup final : public IDebuggerWindow {
 public:
  // Creates the groups on the way.
  void RegisterDebuggerWindow(std::string_view path, const Ref<IDebuggerWindow>& window);
  Ref<IDebuggerWindow> GetDebuggerWindow(std::string_view path) const;
  bool SelectDebuggerWindow(std::string_view path);

  void Shutdown() override;
  void OnEnter() override;
  void OnLeave() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDraw(DebuggerGui& gui) override;

  // The two halves of drawing, for a caller that adds to the toolbar's line.
  void DrawToolbar(DebuggerGui& gui);
  void DrawSelected(DebuggerGui& gui);

 private:
  Ref<IDebuggerWindow> Find(std::string_view name) const;
  void Select(const Ref<IDebuggerWindow>& window);

  std::vector<std::pair<std::string, Ref<IDebuggerWindow>>> m_DebuggerWindows;
  Ref<IDebuggerWindow> m_Selected;
};

}  // namespace velmora
