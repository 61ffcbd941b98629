#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "base/Random.h"

namespace velmora {
namespace {

// The console belongs to the process, so that a listener also hears an application start and end.
struct ConsoleState {
  struct Listening {
    Console::Listener listener;
    Console::Kind lowest;
  };

  // The lowest kind that is printed or that a listener hears; the mutex is held to change it.
  void Update() {
    Console::Kind lowest = threshold;
    for (const auto& [id, listening] : listeners) lowest = std::min(lowest, listening.lowest);
    heard.store(lowest, std::memory_order_relaxed);
  }

  std::recursive_mutex mutex;
  std::map<int, Listening> listeners;
  int lastListenerId = 0;
  // Warnings are traces for whoever reads the log file; the player's terminal shows errors only, unless asked.
  Console::Kind threshold = std::getenv("VELMORA_VERBOSE") ? Console::Kind::Plain : Console::Kind::Error;
  std::atomic<Console::Kind> heard = threshold;
};

ConsoleState& TheConsole() {
  static ConsoleState state;
  return state;
}

// A warning or an error that comes again within kRepeatWindow is written kMostOfALine times and then counted, and the
// count is written with the first line after the window, so that a server that sends the same fault every frame cannot
// push the rest of the log out. A line of one pattern with other values (an unknown id after another) is written
// kMostOfAPattern times in a window before it is counted.
constexpr TimeSpan kRepeatWindow = TimeSpan::FromSeconds(60);
constexpr int kMostOfALine = 5;
constexpr int kMostOfAPattern = 20;
constexpr size_t kMostRepeatsKept = 256;
// A trace (Info, Debug) is written every time, however often its text repeats, until its pattern has been written
// kMostOfATracePattern times, or kMostTraceBytes, in a window; the rest are counted as warnings are. Normal play writes
// at most some 210 lines and 90 KB of one pattern in a minute (the messages received at a login), so no trace of a
// player's session is lost; a server that floods the client with messages, however long, costs the log's four files
// of 2 MiB a quarter of one of them a minute, where it wrote over all of them within seconds.
constexpr int kMostOfATracePattern = 1000;
constexpr size_t kMostTraceBytes = 512 * 1024;

struct Repeats {
  DateTime Since;
  int Written = 0;
  int Counted = 0;
  size_t WrittenBytes = 0;
  std::string Last;
};

// The console's own lines are counted apart from the log's, so that a line of the same text in both is limited once in
// each, and their counts go back to the console only.
enum class Channel { Log, Console };

// Where a line is written from. Two callers that log a text made at run time share the pattern "{0}", and a storm from
// one must not hold back the other's lines, so each place keeps its own counts. A file's name is compared by its text:
// a header's function that logs has one place, in whichever file it was compiled.
struct Place {
  std::string_view file;
  uint_least32_t line = 0;
  uint_least32_t column = 0;
  auto operator<=>(const Place&) const = default;
};

Place PlaceOf(const LogPattern& pattern) {
  return {pattern.Place().file_name(), pattern.Place().line(), pattern.Place().column()};
}

// Keyed by level, place and text; the patterns' keys begin with a tab, which no message of the console's holds at its
// start.
struct RepeatKey {
  InternalLogLevel level;
  Channel channel;
  Place place;
  std::string text;
  auto operator<=>(const RepeatKey&) const = default;
};
using RepeatTable = std::map<RepeatKey, Repeats>;

// Above every level: the back end's lowest when there is none.
constexpr int kNoLevel = EnumValue(InternalLogLevel::Fatal) + 1;

struct LogState {
  std::mutex mutex;
  Ref<ILogHelper> helper;
  std::atomic<int> lowestOfHelper = kNoLevel;
  std::string identifier;
  int32_t sequence = 1;
  RepeatTable repeats;
  // The traces' patterns, kept apart so that they take no room from the warnings'.
  RepeatTable traces;
};

struct Line {
  InternalLogLevel level;
  std::string message;
  bool counted = false;  // A count of repeats that were held back, not the message itself.
  Channel channel = Channel::Log;
};

std::string CountedLine(const Repeats& repeats, DateTime now) {
  return Format("{0} [and {1} more like it in {2} s]", repeats.Last, repeats.Counted,
                static_cast<int64_t>((now - repeats.Since).TotalSeconds()));
}

// Takes the counts of the windows that have passed, and of the oldest ones where too many are kept.
void TakeCounts(RepeatTable& table, DateTime now, std::vector<Line>& lines) {
  while (!table.empty()) {
    auto oldest = table.begin();
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
      if (entry->second.Since < oldest->second.Since) oldest = entry;
    }
    if (now - oldest->second.Since < kRepeatWindow && table.size() < kMostRepeatsKept) return;
    if (oldest->second.Counted > 0) {
      lines.push_back({oldest->first.level, CountedLine(oldest->second, now), true, oldest->first.channel});
    }
    table.erase(oldest);
  }
}

// The lines to write for a message: none while it repeats, and the counts of those whose windows have passed.
std::vector<Line> LinesFor(InternalLogLevel level, Place place, std::string_view format, std::string message,
                           Channel channel = Channel::Log) {
  std::vector<Line> lines;
  LogState& state = AppStatic<LogState>();
  const DateTime now = Clock::UtcNow();
  const std::lock_guard lock(state.mutex);
  TakeCounts(state.repeats, now, lines);
  TakeCounts(state.traces, now, lines);
  if (level < InternalLogLevel::Warning) {
    Repeats& pattern = state.traces[{level, channel, place, std::string(format)}];
    if (pattern.Written == 0 && pattern.Counted == 0) pattern.Since = now;
    if (pattern.Written >= kMostOfATracePattern || pattern.WrittenBytes >= kMostTraceBytes) {
      ++pattern.Counted;
      pattern.Last = std::move(message);
    } else {
      ++pattern.Written;
      pattern.WrittenBytes += message.size();
      lines.push_back({level, std::move(message), false, channel});
    }
    return lines;
  }
  const RepeatKey key{level, channel, place, message};
  const auto same = state.repeats.find(key);
  Repeats& pattern = state.repeats[{level, channel, place, "\t" + std::string(format)}];
  if (pattern.Written == 0 && pattern.Counted == 0) pattern.Since = now;
  pattern.Last = message;
  const bool isNew = same == state.repeats.end();
  if (isNew ? pattern.Written >= kMostOfAPattern : same->second.Written >= kMostOfALine) {
    ++(isNew ? pattern : same->second).Counted;
    return lines;
  }
  if (isNew) {
    ++pattern.Written;
    state.repeats[key] = {.Since = now, .Last = message};
  }
  ++state.repeats[key].Written;
  lines.push_back({level, std::move(message), false, channel});
  return lines;
}

std::string NumberedLine(std::string_view message) {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  if (state.identifier.empty()) {
    state.identifier = NewGuid();
    state.sequence = 1;
  }
  return Format("id:{0},sequence:{1},message:{2}", state.identifier, state.sequence++, message);
}

// A count is written as an error, never as an exception: a crash report is made of each exception's line.
Console::Kind ConsoleKind(InternalLogLevel level) {
  if (level >= InternalLogLevel::Error) return Console::Kind::Error;
  return level == InternalLogLevel::Warning ? Console::Kind::Warning : Console::Kind::Plain;
}

InternalLogLevel LevelOf(Console::Kind kind) {
  switch (kind) {
    case Console::Kind::Plain: return InternalLogLevel::Info;
    case Console::Kind::Warning: return InternalLogLevel::Warning;
    case Console::Kind::Error: return InternalLogLevel::Error;
    case Console::Kind::Exception: return InternalLogLevel::Fatal;
  }
  return InternalLogLevel::Error;
}

// Prints the line and hands it to the listeners, whatever came before it: every caller has limited it already.
void Print(Console::Kind kind, std::string_view text) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  if (kind >= console.threshold) {
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    std::fprintf(stderr, "[%s] %s\n", kLabels[EnumValue(kind)], std::string(text).c_str());
  }
  for (const auto& [id, listening] : console.listeners) {
    if (kind >= listening.lowest) listening.listener(kind, text);
  }
}

Ref<ILogHelper> BackEnd() {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  return state.helper;
}

void WriteLine(const Line& line) {
  if (line.channel == Channel::Console) return Print(ConsoleKind(line.level), line.message);
  Print(ConsoleKind(line.level), NumberedLine(line.message));
  if (const auto helper = BackEnd()) helper->Log(line.level, line.message);
}

}  // namespace

void Console::Echo(Kind kind, std::string_view text) { Print(kind, text); }

void Console::WriteFilled(Kind kind, LogPattern pattern, std::initializer_list<FormatArg> args) {
  std::string text =
      args.size() == 0 ? std::string(pattern.Text()) : FormatList(pattern.Text(), std::span(args.begin(), args.size()));
  for (const Line& line :
       LinesFor(LevelOf(kind), PlaceOf(pattern), pattern.Text(), std::move(text), Channel::Console)) {
    if (line.counted) {
      WriteLine(line);
    } else {
      Print(kind, line.message);
    }
  }
}

// An exception that is thrown every frame is limited as a repeated error is. Its type stands for its pattern and place:
// the types are the program's own, as patterns are, and a storm of one kind whose texts vary leaves the others' first
// lines, wherever each was caught.
void Console::WriteException(const std::exception& error) {
  const std::string type = TypeName(typeid(error));
  // There is no stack trace to give, so the exception's type stands in its place.
  const std::string message = Format("{0}: {1}\n{2}", "Exception", error.what(), type);
  for (const Line& line : LinesFor(InternalLogLevel::Fatal, Place{}, "Exception: {0}\n" + type, message)) {
    if (line.counted) {
      WriteLine(line);
      continue;
    }
    Print(Kind::Exception, Format("{0}: {1}", type, error.what()));
    if (const auto helper = BackEnd()) helper->Log(line.level, line.message);
  }
}

int Console::AddListener(Listener listener, Kind lowest) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  console.listeners.emplace(++console.lastListenerId, ConsoleState::Listening{std::move(listener), lowest});
  console.Update();
  return console.lastListenerId;
}

void Console::RemoveListener(int id) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  console.listeners.erase(id);
  console.Update();
}

void Console::SetPrintThreshold(Kind lowest) {
  ConsoleState& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  console.threshold = lowest;
  console.Update();
}

bool Log::Writes(InternalLogLevel level) {
  return EnumValue(level) >= AppStatic<LogState>().lowestOfHelper.load(std::memory_order_relaxed) ||
         ConsoleKind(level) >= TheConsole().heard.load(std::memory_order_relaxed);
}

void Log::ResetSequence() {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  state.identifier.clear();
}

void Log::SetLogHelper(Ref<ILogHelper> helper) {
  LogState& state = AppStatic<LogState>();
  const std::lock_guard lock(state.mutex);
  state.lowestOfHelper.store(helper ? EnumValue(helper->Lowest()) : kNoLevel, std::memory_order_relaxed);
  std::swap(state.helper, helper);  // The old one is destroyed outside the lock.
}

void Log::Write(InternalLogLevel level, LogPattern format, std::initializer_list<FormatArg> args) {
  if (!Writes(level)) return;
  WriteFilled(
      level, format,
      args.size() == 0 ? std::string(format.Text()) : FormatList(format.Text(), std::span(args.begin(), args.size())));
}

void Log::WriteFilled(InternalLogLevel level, LogPattern pattern, std::string message) {
  if (!Writes(level)) return;
  for (const Line& line : LinesFor(level, PlaceOf(pattern), pattern.Text(), std::move(message))) WriteLine(line);
}

}  // namespace velmora
