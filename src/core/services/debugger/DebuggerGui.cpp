/*
 * Records one frame's cells line by line and answers presses by position. Begin empties the lines,
 * so NewLine must come before the first Label or Button, which append to the last line.
 */
#include "core/services/debugger/DebuggerGui.h"

namespace velmora {

void DebuggerGui::Begin(std::optional<Position> pressed) {
  m_Lines.clear();
  m_Pressed = pressed;
  m_FixedLineCount.reset();
  m_FollowsEnd = false;
}

void DebuggerGui::BeginScroll(bool followsEnd) {
  m_FixedLineCount = m_Lines.size();
  m_FollowsEnd = followsEnd;
}

bool DebuggerGui::Button(std::string text, bool isOn) {
  // Taken before the cell is added, so the line's size is the new cell's index.
  const Position position{m_Lines.size() - 1, m_Lines.back().size()};
  m_Lines.back().push_back({std::move(text), true, isOn});
  return m_Pressed == position;
}

bool DebuggerGui::Toggle(std::string text, bool& value) {
  const bool pressed = Button(std::move(text), value);
  if (pressed) value = !value;
  return pressed;
}

void DebuggerGui::Heading(const std::string& text) {
  NewLine();
  Label(Format("<b>{0}</b>", text));
}

void DebuggerGui::Item(std::string name, const FormatArg& value) {
  NewLine();
  Label(std::move(name));
  Label(value.ToString());
}

}  // namespace velmora
