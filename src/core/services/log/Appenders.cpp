#include "core/services/log/Appenders.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <functional>
#include <mutex>

#include "base/Files.h"
#include "base/Log.h"
#include "core/services/log/LoggingData.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/storage/StoragePaths.h"

namespace velmora::LogDll::Appender {
namespace {

using asio::ip::udp;
using Event = spdlog::details::log_msg;

std::string LogFilePath(const std::filesystem::path& file) {
  const std::filesystem::path& cache = StoragePaths::Instance().Cache;
  if (cache.empty()) throw ClientCoreException("There is no cache folder.");
  return cache / "Logs" / (IsSafeRelativePath(file.string()) ? file : file.filename());
}

std::string DeviceName() {
  const DeviceInfo& device = DeviceInfo::Instance();
  for (const std::string& name :
       {device.Name, device.Model, device.OperatingSystem, device.GraphicsName, device.ProcessorType}) {
    if (!name.empty() && name.find("unknown") == std::string::npos) return name;
  }
  return "<unknown>";
}

Level LevelOf(const Event& event) {
  switch (event.level) {
    case spdlog::level::info: return Level::INFO;
    case spdlog::level::warn: return Level::WARN;
    case spdlog::level::err: return Level::ERROR;
    case spdlog::level::critical: return Level::FATAL;
    default: return Level::DEBUG;
  }
}

}  // namespace

// Named, so that the console lets it echo the lines that the log has limited already.
class ConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
  void sink_it_(const Event& event) override {
    spdlog::memory_buf_t line;
    formatter_->format(event, line);
    std::string_view text(line.data(), line.size());
    if (text.ends_with('\n')) text.remove_suffix(1);
    Console::Echo(KindOf(LevelOf(event)), text);
  }
  void flush_() override {}

  static Console::Kind KindOf(Level level) {
    if (level >= Level::ERROR) return Console::Kind::Error;
    return level == Level::WARN ? Console::Kind::Warning : Console::Kind::Plain;
  }
};

namespace {

class UdpSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit UdpSink(const udp::endpoint& remote) : m_Remote(remote), m_Socket(m_Context, remote.protocol()) {}

 private:
  void sink_it_(const Event& event) override {
    std::error_code error;
    m_Socket.send_to(asio::buffer(Describe(event).ToDatagram()), m_Remote, 0, error);
    if (!error) return;
    Console::Write(Console::Kind::Error, "Unable to send logging event to remote host {0} on port {1}.Error:{2}",
                   m_Remote.address().to_string(), m_Remote.port(), error.message());
  }
  void flush_() override {}

  LoggingData Describe(const Event& event) const {
    // Callers are not recorded, so every event names the back end as its origin.
    return {.LoggerName = {event.logger_name.data(), event.logger_name.size()},
            .Level = LevelOf(event),
            .Message = {event.payload.data(), event.payload.size()},
            .ThreadName = std::to_string(event.thread_id),
            .LocationInfo = {{.ClassName = "LogHelper", .MethodName = "Log"}, {}},
            .UserName = m_DeviceName,
            .Domain = m_Domain,
            .TimeStamp = Clock::Now()};
  }

  const std::string m_DeviceName = DeviceName();
  const std::string m_Domain = Application::Instance().ProductName;
  const udp::endpoint m_Remote;
  asio::io_context m_Context;
  udp::socket m_Socket;
};

// A log file on a disk that has filled up takes no more lines. They are counted rather than written, so that the
// file keeps what it holds and nothing rotates the older files away for lines that never reached it; the console
// hears of it once. Every so many lines the file is opened again, and the first line that goes through tells how
// many were lost.
class SparingFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  using Opener = std::function<Sink()>;
  explicit SparingFileSink(Opener open) : m_Open(std::move(open)), m_File(m_Open()) {}

 private:
  static constexpr size_t kRetryEvery = 100;

  void sink_it_(const Event& event) override {
    if (m_Lost > 0 && (m_Lost % kRetryEvery != 0 || !Reopen())) {
      ++m_Lost;
      return;
    }
    try {
      if (SimulatedFullDisk::IsFull()) throw spdlog::spdlog_ex("No space left on device");
      m_File->log(event);
      m_File->flush();
    } catch (const spdlog::spdlog_ex& error) {
      if (m_Lost++ == 0) {
        Console::Write(Console::Kind::Warning, "The log file cannot be written ({0}); the log goes on without it.",
                       error.what());
      }
    }
  }
  void flush_() override {}
  void set_pattern_(const std::string& pattern) override {
    m_Pattern = pattern;
    if (m_File) m_File->set_pattern(pattern);
  }
  void set_formatter_(std::unique_ptr<spdlog::formatter>) override {}

  // The file as it now is: the disk may have room again, or another file may stand in the old one's place.
  bool Reopen() {
    try {
      m_File.reset();
      if (SimulatedFullDisk::IsFull()) return false;
      Sink file = m_Open();
      file->set_pattern(m_Pattern);
      const std::string note = Format("{0} lines of the log were lost while the file could not be written.", m_Lost);
      file->log(Event("Log", spdlog::level::warn, spdlog::string_view_t(note.data(), note.size())));
      file->flush();
      m_File = std::move(file);
      m_Lost = 0;
      return true;
    } catch (const spdlog::spdlog_ex&) {
      return false;
    }
  }

  Opener m_Open;
  Sink m_File;
  std::string m_Pattern = "%+";
  size_t m_Lost = 0;
};

// The log is appended to only in a regular file of the client's own: a FIFO in its place would hold the start for
// ever, and a link would send the lines to a file outside the folder. A link is removed, leaving its target as it
// is, and anything else is kept aside, before the file is opened; so are the older files that it rolls into.
void ClaimLogFile(const std::string& path) {
  switch (ClaimFileToAppend(path)) {
    case FileClaim::Own: return;
    case FileClaim::LinkRemoved:
      return Console::Write(Console::Kind::Warning,
                            "The log file {0} was a link; the log is written to a file of its own.", path);
    case FileClaim::KeptAside:
      return Console::Write(Console::Kind::Warning, "{0} is no file that the log can be written to; it is kept aside.",
                            path);
    case FileClaim::Refused: throw spdlog::spdlog_ex(Format("{0} is no file that the log can be written to.", path));
  }
}

}  // namespace

Sink DeviceConsoleAppender() { return std::make_shared<ConsoleSink>(); }

Sink CacheFileAppender(const std::string& file) {
  return std::make_shared<SparingFileSink>([path = LogFilePath(file)] {
    ClaimLogFile(path);
    return std::make_shared<spdlog::sinks::basic_file_sink_st>(path);
  });
}

Sink CacheRollingFileAppender(const std::string& file, size_t maxFileSize, size_t maxBackups) {
  return std::make_shared<SparingFileSink>([path = LogFilePath(file), maxFileSize, maxBackups] {
    using Rolling = spdlog::sinks::rotating_file_sink_st;
    for (size_t backup = 0; backup <= maxBackups; ++backup) ClaimLogFile(Rolling::calc_filename(path, backup));
    return std::make_shared<Rolling>(path, maxFileSize, maxBackups);
  });
}

Sink UdpRemotingAppender(const std::string& remoteAddress, int remotePort) {
  return std::make_shared<UdpSink>(
      udp::endpoint(asio::ip::make_address(remoteAddress), static_cast<uint16_t>(remotePort)));
}

}  // namespace velmora::LogDll::Appender
