#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "base/AppStatic.h"
#include "base/Random.h"

namespace velmora {
namespace {

// The console belongs to the process, so that a listener also hears an application start and end.
struct ConsoleState {
  std::recursive_mutex mutex;
  std::map<int, Console::Listener> listeners;
  int lastListenerId = 0;
  // Warnings are traces for whoever reads the log file; the player's terminal shows errors only, unless asked.
  Console::Kind threshold = std::getenv("VELMORA_VERBOSE") ? Console::Kind::Plain : Console::Kind::Error;
};

ConsoleState& TheConsole() {
  static ConsoleState state;
  return state;
}

struct LogState {
  std::mutex mutex;
  Ref<ILogHelper> helper;
  std::string identifier;
  int32_t sequence = 1;
};

std::string NumberedLine(std::string_view message) {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  if (state.identifier.empty()) {
    state.identifier = NewGuid();
    state.sequence = 1;
  }
  return Format("id:{0},sequence:{1},message:{2}", state.identifier, state.sequence++, message);
}

Console::Kind ConsoleKind(InternalLogLevel level) {
  if (level >= InternalLogLevel::Error) return Console::Kind::Error;
  return level == InternalLogLevel::Warning ? Console::Kind::Warning : Console::Kind::Plain;
}

}  // namespace

void Console::Write(Kind kind, std::string_view text) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  if (kind >= console.threshold) {
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    std::fprintf(stderr, "[%s] %s\n", kLabels[EnumValue(kind)], std::string(text).c_str());
  }
  for (const auto& [id, listener] : console.listeners) listener(kind, text);
}

void Console::WriteException(const std::exception& error) {
  const std::string type = TypeName(typeid(error));
  Write(Kind::Exception, Format("{0}: {1}", type, error.what()));
  // There is no stack trace to give, so the exception's type stands in its place.
  if (const auto helper = Log::Helper()) {
    helper->Log(InternalLogLevel::Fatal, Format("{0}: {1}\n{2}", "Exception", error.what(), type));
  }
}

int Console::AddListener(Listener listener) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  console.listeners.emplace(++console.lastListenerId, std::move(listener));
  return console.lastListenerId;
}

void Console::RemoveListener(int id) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().listeners.erase(id);
}

void Console::SetPrintThreshold(Kind lowest) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().threshold = lowest;
}

void Log::ResetSequence() {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  state.identifier.clear();
}

void Log::SetLogHelper(Ref<ILogHelper> helper) {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  std::swap(state.helper, helper);  // The old one is destroyed outside the lock.
}

Ref<ILogHelper> Log::Helper() {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  return state.helper;
}

void Log::Write(InternalLogLevel level, std::string_view format, std::initializer_list<FormatArg> args) {
  const std::string message =
      args.size() == 0 ? std::string(format) : FormatList(format, std::span(args.begin(), args.size()));
  Console::Write(ConsoleKind(level), NumberedLine(message));
  if (const auto helper = Helper()) helper->Log(level, message);
}

}  // namespace velmora
