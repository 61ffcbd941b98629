#pragma once

#include <optional>
#include <string>

#include "core/services/debugger/DebuggerGui.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class ReferenceCollector;

// Shows what the pages have drawn, in a window of the built-in template "Debugger". It keeps its lines and cells from
// frame to frame and changes only what differs.
class DebuggerOverlay : public Trackable {
 public:
  DebuggerOverlay();
  ~DebuggerOverlay() override;

  // The window grows beyond `rect` where its content needs that, and dragging its title moves `rect`.
  void Show(const std::string& title, const DebuggerGui& gui, Rect& rect, float scale);
  // The button that has been pressed since the last call.
  std::optional<DebuggerGui::Position> TakePress() { return std::exchange(m_Pressed, std::nullopt); }

 private:
  void Place(Rect& rect, float scale);
  void ShowLines(const char* containerKey, const DebuggerGui& gui, size_t first, size_t end);
  void ShowCell(SceneObject& view, const DebuggerGui::Cell& cell, DebuggerGui::Position position);
  // Makes exactly that many children of the parent active, copying the sample for those that it lacks. A count below
  // nought, worked out the wrong way round, leaves them all hidden rather than copying until memory runs out.
  void Populate(SceneObject& parent, const char* sampleKey, ptrdiff_t count);

  Handle<SceneObject> m_Root;
  Handle<ReferenceCollector> m_Elements;
  std::optional<DebuggerGui::Position> m_Pressed;
};

}  // namespace velmora
