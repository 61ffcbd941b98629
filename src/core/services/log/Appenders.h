#pragma once

#include <memory>
#include <string>

namespace spdlog::sinks {
class sink;
}

// Where the log goes. Each appender guards itself, so any thread may log.
namespace velmora::LogDll::Appender {

using Sink = std::shared_ptr<spdlog::sinks::sink>;

Sink DeviceConsoleAppender();

// Whatever its name says, the file lies in the folder "Logs" of the cache folder. These throw when it cannot be opened.
Sink CacheFileAppender(const std::string& file);
Sink CacheRollingFileAppender(const std::string& file, size_t maxFileSize, size_t maxBackups);

// Sends each event as one datagram that holds a LoggingData. Throws when the address is not a numeric one.
Sink UdpRemotingAppender(const std::string& remoteAddress, int remotePort);

}  // namespace velmora::LogDll::Appender
