#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace velmora {

// A named logger of the rules that are shared with the server.
class ILog {
 public:
  virtual ~ILog() = default;

  // The message is filled in from its pattern, which the log limits repeats by (base/Log.h).
  virtual void Write(InternalLogLevel level, LogPattern pattern, std::string_view message) = 0;
  // Every level is written unless a registered factory says otherwise.
  virtual bool IsEnabled(InternalLogLevel /*level*/) const { return true; }

  void Debug(LogPattern message) { Write(InternalLogLevel::Debug, message, message.Text()); }
  void Info(LogPattern message) { Write(InternalLogLevel::Info, message, message.Text()); }
  void Warn(LogPattern message) { Write(InternalLogLevel::Warning, message, message.Text()); }
  void Error(LogPattern message) { Write(InternalLogLevel::Error, message, message.Text()); }
  void Fatal(LogPattern message) { Write(InternalLogLevel::Fatal, message, message.Text()); }

  void DebugFormat(LogPattern format, const auto&... args) { Filled(InternalLogLevel::Debug, format, args...); }
  void InfoFormat(LogPattern format, const auto&... args) { Filled(InternalLogLevel::Info, format, args...); }
  void WarnFormat(LogPattern format, const auto&... args) { Filled(InternalLogLevel::Warning, format, args...); }
  void ErrorFormat(LogPattern format, const auto&... args) { Filled(InternalLogLevel::Error, format, args...); }
  void FatalFormat(LogPattern format, const auto&... args) { Filled(InternalLogLevel::Fatal, format, args...); }

  // The failure's text follows the message on a line of its own.
  void Debug(LogPattern message, const std::exception& error) { WithFailure(InternalLogLevel::Debug, message, error); }
  void Info(LogPattern message, const std::exception& error) { WithFailure(InternalLogLevel::Info, message, error); }
  void Warn(LogPattern message, const std::exception& error) { WithFailure(InternalLogLevel::Warning, message, error); }
  void Error(LogPattern message, const std::exception& error) { WithFailure(InternalLogLevel::Error, message, error); }
  void Fatal(LogPattern message, const std::exception& error) { WithFailure(InternalLogLevel::Fatal, message, error); }

  bool IsDebugEnabled() const { return IsEnabled(InternalLogLevel::Debug); }
  bool IsInfoEnabled() const { return IsEnabled(InternalLogLevel::Info); }
  bool IsWarnEnabled() const { return IsEnabled(InternalLogLevel::Warning); }
  bool IsErrorEnabled() const { return IsEnabled(InternalLogLevel::Error); }
  bool IsFatalEnabled() const { return IsEnabled(InternalLogLevel::Fatal); }

 private:
  void Filled(InternalLogLevel level, LogPattern format, const auto&... args) {
    Write(level, format, Format(format.Text(), args...));
  }
  void WithFailure(InternalLogLevel level, LogPattern message, const std::exception& error) {
    Write(level, message, Format("{0}\n{1}", message.Text(), error.what()));
  }
};

class ILogFactory {
 public:
  virtual ~ILogFactory() = default;

  // The same object for the same name, for as long as the factory lives.
  virtual ILog& GetLogger(std::string_view name) = 0;
};

class LogManager {
 public:
  // Unless a factory is registered, a logger writes to the client's Log with its name in front.
  static ILog& GetLogger(std::string_view name);
  template <class T>
  static ILog& GetLogger() {
    return GetLogger(TypeName<T>());
  }

  // Throws when another factory is already registered.
  static void Registry(Ref<ILogFactory> factory);
};

}  // namespace velmora
