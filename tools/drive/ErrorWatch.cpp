/*
 * Gathers console messages of kind Error and above under a lock, since any thread may log, until a
 * check throws the first that no allowed pattern excuses.
 */
#include "drive/ErrorWatch.h"

#include "base/Log.h"
#include "drive/Journey.h"

namespace velmora::drive {

ErrorWatch::ErrorWatch()
    : m_ListenerId(Console::AddListener([this](Console::Kind kind, std::string_view text) {
        if (kind < Console::Kind::Error) return;
        const std::lock_guard lock(m_Mutex);
        m_Errors.emplace_back(text);
      })) {}

ErrorWatch::~ErrorWatch() { Console::RemoveListener(m_ListenerId); }

void ErrorWatch::Check() {
  const std::lock_guard lock(m_Mutex);
  // Emptied before the loop, so errors behind the one that throws are dropped too.
  for (const std::string& error : std::exchange(m_Errors, {})) {
    const auto excuses = [&](const std::string& pattern) { return MatchesPattern(error, pattern); };
    if (std::ranges::none_of(m_Allowed, excuses)) throw Failure("An error was logged: " + error);
  }
}

}  // namespace velmora::drive
