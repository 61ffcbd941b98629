#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Format.h"

namespace velmora {

// What the debug console's pages draw on. A page describes itself anew in every frame, as lines of labels and buttons,
// and learns from the call that draws a button whether it was pressed.
class DebuggerGui {
 public:
  struct Cell {
    std::string Text;  // Rich text.
    bool IsButton = false;
    bool IsOn = false;
  };
  using Line = std::vector<Cell>;

  struct Position {
    size_t Line = 0;
    size_t Cell = 0;

    bool operator==(const Position&) const = default;
  };

  // Starts a frame, in which the button at `pressed` reports a press.
  void Begin(std::optional<Position> pressed);
  const std::vector<Line>& Lines() const { return m_Lines; }

  // Cells go on the current line until the next one is begun.
  void NewLine() { m_Lines.emplace_back(); }
  void Label(std::string text) { m_Lines.back().push_back({std::move(text)}); }
  bool Button(std::string text, bool isOn = false);
  // Gives whether it has changed the value.
  bool Toggle(std::string text, bool& value);

  // The lines from here on scroll, and those above stay in view.
  void BeginScroll(bool followsEnd = false);
  size_t FixedLineCount() const { return m_FixedLineCount.value_or(m_Lines.size()); }
  bool FollowsEnd() const { return m_FollowsEnd; }

  // These take a whole line.
  void Heading(const std::string& text);
  void Item(std::string name, const FormatArg& value);

 private:
  std::vector<Line> m_Lines;
  std::optional<Position> m_Pressed;
  std::optional<size_t> m_FixedLineCount;
  bool m_FollowsEnd = false;
};

}  // namespace velmora
