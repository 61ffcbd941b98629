/*
 * Keeps the pages in a tree, where each group handles the first part of a path and passes the rest
 * to the child group of that name. Drawing, updates, entering and leaving go only to the selected
 * child, so they run down one branch, while Shutdown reaches every page.
 */
#include "core/services/debugger/DebuggerWindow.h"

namespace velmora {
namespace {

// "Profiler/Memory/All" gives the Name "Profiler" and the Rest "Memory/All". Without a slash, find
// returns npos and Name takes the whole path. Both views point into the caller's string.
struct PathStep {
  explicit PathStep(std::string_view path) : Name(path.substr(0, path.find('/'))), IsLast(Name.size() == path.size()) {
    if (!IsLast) Rest = path.substr(Name.size() + 1);
  }

  std::string_view Name;
  bool IsLast;
  std::string_view Rest;
};

}  // namespace

void DebuggerWindowGroup::RegisterDebuggerWindow(std::string_view path, const Ref<IDebuggerWindow>& window) {
  if (path.empty()) throw ClientCoreException("Path is invalid.");
  if (!window) throw ClientCoreException("Debugger window is invalid.");

  const PathStep step(path);
  Ref<IDebuggerWindow> child = Find(step.Name);
  if (child && step.IsLast) throw ClientCoreException("Debugger window has been registered.");
  if (!child) {
    child = step.IsLast ? window : MakeRef<DebuggerWindowGroup>();
    m_DebuggerWindows.emplace_back(step.Name, child);
    // The first child is selected without OnEnter being called.
    if (!m_Selected) m_Selected = child;
  }
  if (step.IsLast) return;

  const auto group = child.As<DebuggerWindowGroup>();
  if (!group) throw ClientCoreException("Debugger window has been registered, can not create debugger window group.");
  group->RegisterDebuggerWindow(step.Rest, window);
}

Ref<IDebuggerWindow> DebuggerWindowGroup::GetDebuggerWindow(std::string_view path) const {
  const PathStep step(path);
  const Ref<IDebuggerWindow> child = Find(step.Name);
  if (step.IsLast) return child;
  const auto group = child.As<DebuggerWindowGroup>();
  return group ? group->GetDebuggerWindow(step.Rest) : nullptr;
}

bool DebuggerWindowGroup::SelectDebuggerWindow(std::string_view path) {
  // Checking the whole path first leaves the selection as it was when some part is unknown, and
  // means that the cast below cannot fail.
  if (!GetDebuggerWindow(path)) return false;
  const PathStep step(path);
  const Ref<IDebuggerWindow> child = Find(step.Name);
  Select(child);
  return step.IsLast || child.As<DebuggerWindowGroup>()->SelectDebuggerWindow(step.Rest);
}

void DebuggerWindowGroup::Shutdown() {
  m_Selected = nullptr;
  // The list is emptied before the pages shut down, and the temporary keeps them alive for the
  // loop.
  for (const auto& [name, window] : std::exchange(m_DebuggerWindows, {})) window->Shutdown();
}

void DebuggerWindowGroup::OnEnter() {
  if (m_Selected) m_Selected->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
  if (m_Selected) m_Selected->OnLeave();
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (m_Selected) m_Selected->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerWindowGroup::OnDraw(DebuggerGui& gui) {
  DrawToolbar(gui);
  DrawSelected(gui);
}

void DebuggerWindowGroup::DrawToolbar(DebuggerGui& gui) {
  gui.NewLine();
  for (const auto& [name, window] : m_DebuggerWindows) {
    if (gui.Button(Format("<b>{0}</b>", name), window == m_Selected)) Select(window);
  }
}

void DebuggerWindowGroup::DrawSelected(DebuggerGui& gui) {
  if (m_Selected) m_Selected->OnDraw(gui);
}

Ref<IDebuggerWindow> DebuggerWindowGroup::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(m_DebuggerWindows, [&](const auto& entry) { return entry.first == name; });
  return found == m_DebuggerWindows.end() ? nullptr : found->second;
}

void DebuggerWindowGroup::Select(const Ref<IDebuggerWindow>& window) {
  if (window == m_Selected) return;
  // OnLeave and OnEnter forward to m_Selected, so the old page must be told before the assignment
  // and the new one after it.
  OnLeave();
  m_Selected = window;
  OnEnter();
}

}  // namespace velmora
