#pragma once

#include <memory>
#include <string_view>

#include "base/Log.h"

namespace spdlog {
class logger;
}

namespace velmora {

// The back end of Log: the logger "Log" and its appenders.
class LogHelper : public ILogHelper {
 public:
  // From the built-in asset "LogConfigRelease", which describes its own format. Without it there are no appenders.
  LogHelper();
  // Throws when the text is not XML. An appender that cannot be opened is reported and left out.
  explicit LogHelper(std::string_view configuration);

  void Log(InternalLogLevel level, std::string_view message) override;
  // The lowest of its appenders' thresholds, Fatal without any.
  InternalLogLevel Lowest() const override { return m_Lowest; }

 private:
  std::shared_ptr<spdlog::logger> m_Logger;
  InternalLogLevel m_Lowest = InternalLogLevel::Fatal;
};

}  // namespace velmora
