#include "core/services/log/Appenders.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <spdlog/sinks/base_sink.h>

#include <cstring>
#include <mutex>
#include <optional>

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

std::filesystem::path LogFilePath(const std::filesystem::path& file) {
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

// The log's file, with its older files when it rolls, appended to through files of the client's own: its folder is
// reached by the rules of the file layer and held open, each file is opened in it by name only after whatever stood in
// its place is cleared (a link is removed, its target untouched; a FIFO, a device, a folder or a hard link is kept
// aside), and a roll renames within that folder and opens the new file there, never a path of its own. The file rolls
// when its length on the disk would pass the bound, whoever wrote it, and a file that another client rolled away is
// left for the one that bears the name.
//
// A log file on a disk that has filled up takes no more lines. They are counted rather than written, so that the file
// keeps what it holds and nothing rotates the older files away for lines that never reached it; the console hears of
// it once. Every so many lines the file is opened again, and the first line that goes through tells how many were
// lost.
class OwnFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // A bound of 0 never rolls.
  OwnFileSink(const std::filesystem::path& path, size_t maxFileSize, size_t maxBackups)
      : m_FolderPath(path.parent_path()),
        m_Name(path.filename().string()),
        m_MaxFileSize(maxFileSize),
        m_MaxBackups(maxFileSize == 0 ? 0 : maxBackups) {
    if (!Open()) throw spdlog::spdlog_ex(Format("{0} cannot be opened: {1}", path, std::strerror(errno)));
  }

 private:
  static constexpr size_t kRetryEvery = 100;

  void sink_it_(const Event& event) override {
    if (m_Lost > 0 && (m_Lost % kRetryEvery != 0 || !Reopen())) {
      ++m_Lost;
      return;
    }
    spdlog::memory_buf_t line;
    formatter_->format(event, line);
    if (!Write({line.data(), line.size()}) && m_Lost++ == 0) {
      Console::Write(Console::Kind::Warning, "The log file cannot be written ({0}); the log goes on without it.",
                     std::strerror(errno));
    }
  }
  void flush_() override {}

  std::string NameOf(size_t backup) const {
    if (backup == 0) return m_Name;
    const std::filesystem::path name(m_Name);
    return Format("{0}.{1}{2}", name.stem(), backup, name.extension());
  }

  bool Write(std::string_view line) {
    if (SimulatedFullDisk::IsFull()) {
      errno = ENOSPC;
      return false;
    }
    if (m_MaxFileSize > 0) {
      // Another client on the same folder may have rolled the file: the log goes on in the one that bears the name.
      if (!m_File.IsStillAtItsName() && !OpenFile()) return false;
      const int64_t size = m_File.Size();
      if (size > 0 && static_cast<size_t>(size) + line.size() > m_MaxFileSize && !Roll()) return false;
    }
    return m_File.Append(line);
  }

  // Each older file moves one place down, the oldest over the last, and a new file is begun.
  bool Roll() {
    for (size_t backup = m_MaxBackups; backup > 0; --backup) {
      if (!m_Folder->Rename(NameOf(backup - 1), NameOf(backup)) && errno != ENOENT) return false;
    }
    return OpenFile();
  }

  // The folder is reached once: reaching it may log, which the sink must not do while it writes.
  bool Open() {
    m_Folder = OwnFolder::Reach(m_FolderPath);
    return m_Folder && Claim();
  }

  // Every name that the log may write or roll into claimed in the folder, and the file opened anew.
  bool Claim() {
    m_File = {};
    for (size_t backup = 1; backup <= m_MaxBackups; ++backup) {
      if (!Claimed(m_Folder->Claim(NameOf(backup)), NameOf(backup))) return false;
    }
    return OpenFile();
  }

  bool OpenFile() {
    m_File = m_Folder->OpenToAppend(m_Name);
    return Claimed(m_File.Claim(), m_Name) && m_File;
  }

  bool Claimed(FileClaim claim, const std::string& name) const {
    const std::filesystem::path path = m_FolderPath / name;
    switch (claim) {
      case FileClaim::Own: return true;
      case FileClaim::LinkRemoved:
        Console::Write(Console::Kind::Warning, "The log file {0} was a link; the log is written to a file of its own.",
                       path);
        return true;
      case FileClaim::KeptAside:
        Console::Write(Console::Kind::Warning, "{0} is no file that the log can be written to; it is kept aside.",
                       path);
        return true;
      case FileClaim::Refused: return false;
    }
    return false;
  }

  // The file as it now is: the disk may have room again, or another file may stand in the old one's place.
  bool Reopen() {
    if (SimulatedFullDisk::IsFull() || !Claim()) return false;
    const std::string note = Format("{0} lines of the log were lost while the file could not be written.", m_Lost);
    spdlog::memory_buf_t line;
    formatter_->format(Event("Log", spdlog::level::warn, spdlog::string_view_t(note.data(), note.size())), line);
    if (!Write({line.data(), line.size()})) return false;
    m_Lost = 0;
    return true;
  }

  const std::filesystem::path m_FolderPath;
  const std::string m_Name;
  const size_t m_MaxFileSize;
  const size_t m_MaxBackups;
  std::optional<OwnFolder> m_Folder;
  AppendedFile m_File;
  size_t m_Lost = 0;
};

}  // namespace

Sink DeviceConsoleAppender() { return std::make_shared<ConsoleSink>(); }

Sink CacheFileAppender(const std::string& file) { return std::make_shared<OwnFileSink>(LogFilePath(file), 0, 0); }

Sink CacheRollingFileAppender(const std::string& file, size_t maxFileSize, size_t maxBackups) {
  return std::make_shared<OwnFileSink>(LogFilePath(file), maxFileSize, maxBackups);
}

Sink UdpRemotingAppender(const std::string& remoteAddress, int remotePort) {
  return std::make_shared<UdpSink>(
      udp::endpoint(asio::ip::make_address(remoteAddress), static_cast<uint16_t>(remotePort)));
}

}  // namespace velmora::LogDll::Appender
