/*
 * Keeps the latest console lines and draws them as coloured buttons, with a filter for each level.
 * Initialize loads the saved options and starts listening, after which Append fills the queue
 * until StopListening. The queue is guarded by m_Mutex; OnDraw works on a copy from GetRecentLogs,
 * so the lock is not held while drawing.
 */
#include "core/services/debugger/ConsoleWindow.h"

#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "engine/text/RichText.h"

namespace velmora {
namespace {

struct Level {
  const char* Name;
  const char* Color;
  const char* FilterSetting;
};

// By Console::Kind.
constexpr Level kLevels[] = {{"Info", "ffffffff", "Debugger.Console.InfoFilter"},
                             {"Warning", "ffeb04ff", "Debugger.Console.WarningFilter"},
                             {"Error", "ff0000ff", "Debugger.Console.ErrorFilter"},
                             {"Fatal", "b33333ff", "Debugger.Console.FatalFilter"}};
constexpr const char* kLockScrollSetting = "Debugger.Console.LockScroll";
constexpr const char* kDateTimeFormat = "[HH:mm:ss.fff] ";
// A line shows this much until it is selected.
constexpr int kSummaryLength = 140;

// The text is taken as markup, so free text has to be escaped first, as OnDraw does.
std::string InColor(Console::Kind kind, const std::string& text) {
  return Format("<color=#{0}>{1}</color>", kLevels[EnumValue(kind)].Color, text);
}

}  // namespace

void ConsoleWindow::Initialize() {
  m_LockScroll = GameCore::Setting().GetBool(kLockScrollSetting, true);
  for (size_t i = 0; i < kLevelCount; ++i) m_Filters[i] = GameCore::Setting().GetBool(kLevels[i].FilterSetting, true);
  // The listener holds a bare pointer to this window, so StopListening has to run before the
  // window is destroyed.
  m_ListenerId = Console::AddListener([this](Console::Kind kind, std::string_view text) { Append(kind, text); });
}

void ConsoleWindow::StopListening() {
  // The id is cleared as it is taken, so a second call does nothing.
  if (const auto id = std::exchange(m_ListenerId, std::nullopt)) Console::RemoveListener(*id);
}

void ConsoleWindow::Append(Console::Kind kind, std::string_view text) {
  const std::lock_guard lock(m_Mutex);
  m_LogNodes.push_back({++m_LastNumber, Clock::Now(), kind, std::string(text)});
  if (m_LogNodes.size() > kMaxLine) m_LogNodes.pop_front();
}

std::vector<LogNode> ConsoleWindow::GetRecentLogs(size_t count) const {
  const std::lock_guard lock(m_Mutex);
  // Asking for more lines than there are gives them all: 10 out of 3 yields 3.
  return {m_LogNodes.end() - static_cast<ptrdiff_t>(std::min(count, m_LogNodes.size())), m_LogNodes.end()};
}

// Relies on the kinds being declared in rising order of severity. An empty log counts as Plain.
std::string ConsoleWindow::InWorstColor(const std::string& text) const {
  const std::lock_guard lock(m_Mutex);
  Console::Kind worst = Console::Kind::Plain;
  for (const LogNode& node : m_LogNodes) worst = std::max(worst, node.LogType);
  return InColor(worst, text);
}

void ConsoleWindow::OnDraw(DebuggerGui& gui) {
  const std::vector<LogNode> logs = GetRecentLogs();
  // The options use the same copy, so after Clear All the old lines are still drawn once more.
  DrawOptions(gui, logs);
  gui.BeginScroll(/*followsEnd=*/m_LockScroll);
  for (const LogNode& node : logs) {
    if (!m_Filters[EnumValue(node.LogType)]) continue;
    // The selection goes by number, not position, so it stays with its line when older ones drop
    // out at the front.
    const bool isSelected = node.Number == m_SelectedNumber;
    const std::string_view message =
        isSelected ? std::string_view(node.LogMessage) : TruncateUtf16(node.LogMessage, kSummaryLength);
    gui.NewLine();
    // The message is shortened before it is escaped, so the cut can not fall inside an escape
    // sequence.
    if (gui.Button(InColor(node.LogType, node.LogTime.ToString(kDateTimeFormat) + RichText::Escape(message)),
                   isSelected)) {
      // Pressing the selected line again sets 0, which stands for no selection.
      m_SelectedNumber = isSelected ? 0 : node.Number;
    }
  }
}

void ConsoleWindow::DrawOptions(DebuggerGui& gui, const std::vector<LogNode>& logs) {
  gui.NewLine();
  if (gui.Button("Clear All")) {
    const std::lock_guard lock(m_Mutex);
    m_LogNodes.clear();
  }
  if (gui.Toggle("Lock Scroll", m_LockScroll)) GameCore::Setting().SetBool(kLockScrollSetting, m_LockScroll);
  for (size_t i = 0; i < kLevelCount; ++i) {
    // Counts the lines of this level whether or not its filter shows them.
    const auto count = std::ranges::count(logs, static_cast<Console::Kind>(i), &LogNode::LogType);
    if (gui.Toggle(Format("{0} ({1})", kLevels[i].Name, count), m_Filters[i])) {
      GameCore::Setting().SetBool(kLevels[i].FilterSetting, m_Filters[i]);
    }
  }
}

}  // namespace velmora
