#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Log.h"
#include "core/services/debugger/DebuggerWindow.h"

namespace velmora {

struct LogNode {
  int64_t Number = 0;
  DateTime LogTime;
  Console::Kind LogType = Console::Kind::Plain;
  std::string LogMessage;
};

// The page that shows the latest lines of the console. Any thread may write those.
class ConsoleWindow final : public IDebuggerWindow {
 public:
  static constexpr size_t kMaxLine = 300;

  ~ConsoleWindow() override { StopListening(); }

  void Initialize() override;
  void Shutdown() override { StopListening(); }
  void OnDraw(DebuggerGui& gui) override;

  // Oldest first.
  std::vector<LogNode> GetRecentLogs(size_t count = kMaxLine) const;
  // The text in the colour of the worst line that is held.
  std::string InWorstColor(const std::string& text) const;

 private:
  static constexpr size_t kLevelCount = 4;

  void Append(Console::Kind kind, std::string_view text);
  void StopListening();
  void DrawOptions(DebuggerGui& gui, const std::vector<LogNode>& logs);

  mutable std::mutex m_Mutex;
  std::deque<LogNode> m_LogNodes;
  int64_t m_LastNumber = 0;

  std::optional<int> m_ListenerId;
  std::array<bool, kLevelCount> m_Filters{};
  bool m_LockScroll = true;
  int64_t m_SelectedNumber = 0;
};

}  // namespace velmora
