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

  virtual void Write(InternalLogLevel level, std::string_view message) = 0;
  // Every level is written unless a registered factory says otherwise.
  virtual bool IsEnabled(InternalLogLevel /*level*/) const { return true; }

  void Debug(std::string_view message) { Write(InternalLogLevel::Debug, message); }
  void Info(std::string_view message) { Write(InternalLogLevel::Info, message); }
  void Warn(std::string_view message) { Write(InternalLogLevel::Warning, message); }
  void Error(std::string_view message) { Write(InternalLogLevel::Error, message); }
  void Fatal(std::string_view message) { Write(InternalLogLevel::Fatal, message); }

  void DebugFormat(std::string_view format, const auto&... args) { Debug(Format(format, args...)); }
  void InfoFormat(std::string_view format, const auto&... args) { Info(Format(format, args...)); }
  void WarnFormat(std::string_view format, const auto&... args) { Warn(Format(format, args...)); }
  void ErrorFormat(std::string_view format, const auto&... args) { Error(Format(format, args...)); }
  void FatalFormat(std::string_view format, const auto&... args) { Fatal(Format(format, args...)); }

  // The failure's text follows the message on a line of its own.
  void Debug(std::string_view message, const std::exception& error) { Debug(WithFailure(message, error)); }
  void Info(std::string_view message, const std::exception& error) { Info(WithFailure(message, error)); }
  void Warn(std::string_view message, const std::exception& error) { Warn(WithFailure(message, error)); }
  void Error(std::string_view message, const std::exception& error) { Error(WithFailure(message, error)); }
  void Fatal(std::string_view message, const std::exception& error) { Fatal(WithFailure(message, error)); }

  bool IsDebugEnabled() const { return IsEnabled(InternalLogLevel::Debug); }
  bool IsInfoEnabled() const { return IsEnabled(InternalLogLevel::Info); }
  bool IsWarnEnabled() const { return IsEnabled(InternalLogLevel::Warning); }
  bool IsErrorEnabled() const { return IsEnabled(InternalLogLevel::Error); }
  bool IsFatalEnabled() const { return IsEnabled(InternalLogLevel::Fatal); }

 private:
  static std::string WithFailure(std::string_view message, const std::exception& error) {
    return Format("{0}\n{1}", message, error.what());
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
