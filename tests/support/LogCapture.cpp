/*
 * Listens to the console from construction to destruction, storing each line with its kind; the
 * queries copy out the lines at or above a lowest kind.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace velmora {

// The listener's id is the last member, so the mutex and the list exist before a line can arrive.
LogCapture::LogCapture()
    : m_ListenerId(Console::AddListener([this](Console::Kind kind, std::string_view text) {
        const std::lock_guard lock(m_Mutex);
        m_Lines.emplace_back(kind, text);
      })) {}

LogCapture::~LogCapture() { Console::RemoveListener(m_ListenerId); }

bool LogCapture::Contains(std::string_view fragment) const {
  // Lines() takes the mutex itself, so holding it here would lock it twice.
  return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void LogCapture::Clear() {
  const std::lock_guard lock(m_Mutex);
  m_Lines.clear();
}

std::vector<std::string> LogCapture::From(Console::Kind lowest) const {
  const std::lock_guard lock(m_Mutex);
  std::vector<std::string> lines;
  for (const auto& [kind, text] : m_Lines) {
    if (kind >= lowest) lines.push_back(text);
  }
  return lines;
}

}  // namespace velmora
