#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Ref.h"

namespace velmora {

VELMORA_ENUM(InternalLogLevel, Debug, Info, Warning, Error, Fatal);

// The back end behind Log. It may be called from any thread.
class ILogHelper {
 public:
  virtual ~ILogHelper() = default;
  virtual void Log(InternalLogLevel level, std::string_view message) = 0;
  // The lowest level that it writes anywhere. It must not change while the back end is in use.
  virtual InternalLogLevel Lowest() const { return InternalLogLevel::Debug; }
};

// A line's pattern before its values are filled in, and the place in the code that gives it: the log limits repeats by
// both. Only a constant makes one (a literal, or a constexpr name of one), so that a text made at run time goes in as a
// value of a pattern, Log::Error("{0}", error.what()), and a storm of one warning whose values change every time is
// still one pattern. The place is where the constant becomes a pattern, so that callers who share "{0}" are limited
// apart; a constexpr name is one place wherever it is used, and a helper that logs for its callers is one place.
class LogPattern {
 public:
  template <class T>
  requires std::convertible_to<const T&, std::string_view>
  consteval LogPattern(const T& text,  // NOLINT: a literal stands for its pattern.
                       std::source_location place = std::source_location::current())
      : m_Text(text), m_Place(place) {}

  constexpr std::string_view Text() const { return m_Text; }
  constexpr const std::source_location& Place() const { return m_Place; }

 private:
  std::string_view m_Text;
  std::source_location m_Place;
};

namespace LogDll::Appender {
class ConsoleSink;
}

// The device's log. It prints to standard error; tests and the journey driver listen to it. Its lines are limited as
// the log's are, by their pattern and kind (Plain as a trace, Exception as Fatal), but they never reach the log's
// files.
class Console {
 public:
  enum class Kind { Plain, Warning, Error, Exception };
  using Listener = std::function<void(Kind, std::string_view text)>;

  // A line without arguments is written as it is, braces and all.
  template <class... Args>
  static void Write(Kind kind, LogPattern pattern, const Args&... args) {
    WriteFilled(kind, pattern, {FormatArg(args)...});
  }
  // Reports an exception that nothing handled, here and to the log's back end.
  static void WriteException(const std::exception& error);

  // Listeners are called on the writing thread, one line at a time, for lines of `lowest` and above. The result is for
  // RemoveListener.
  static int AddListener(Listener listener, Kind lowest = Kind::Plain);
  static void RemoveListener(int id);

  // Lines below this kind are not printed; listeners and the log's back end still get them. The default is Error, or
  // Plain when the environment has VELMORA_VERBOSE.
  static void SetPrintThreshold(Kind lowest);

 private:
  // The log's back end echoes lines that the log has limited already.
  friend class LogDll::Appender::ConsoleSink;
  static void Echo(Kind kind, std::string_view text);

  static void WriteFilled(Kind kind, LogPattern pattern, std::initializer_list<FormatArg> args);
};

// Every call writes a numbered line to the console and hands the message to the back end. Any thread may log.
// A message without arguments is written as it is, braces and all.
class Log {
 public:
  template <class... Args>
  static void Debug(LogPattern format, const Args&... args) {
    Write(InternalLogLevel::Debug, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Info(LogPattern format, const Args&... args) {
    Write(InternalLogLevel::Info, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Warning(LogPattern format, const Args&... args) {
    Write(InternalLogLevel::Warning, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Error(LogPattern format, const Args&... args) {
    Write(InternalLogLevel::Error, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Fatal(LogPattern format, const Args&... args) {
    Write(InternalLogLevel::Fatal, format, {FormatArg(args)...});
  }
  // A message that another logger filled in from its pattern, limited by that pattern.
  static void WriteFilled(InternalLogLevel level, LogPattern pattern, std::string message);

  // Whether a line of this level goes anywhere: to the back end, to the console's print or to a listener. A caller
  // whose values cost much to make asks first (if (Log::Writes(InternalLogLevel::Info)) Log::Info(...)); a line that
  // goes nowhere is not counted among its pattern's repeats either.
  static bool Writes(InternalLogLevel level);

  // Starts a new sequence: a new id, and the counter back at 1.
  static void ResetSequence();

  // The back end is reached through the log only, so that every line that reaches its files has been limited.
  static void SetLogHelper(Ref<ILogHelper> helper);

 private:
  static void Write(InternalLogLevel level, LogPattern format, std::initializer_list<FormatArg> args);
};

}  // namespace velmora
