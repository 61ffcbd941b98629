#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace velmora::LogDll {

VELMORA_ENUM(Level, ALL, DEBUG, INFO, WARN, ERROR, FATAL, OFF);

struct StackFrameItem {
  // "Class.Method()", or with a file "Class.Method(File:7)".
  std::string FullInfo() const;
  bool operator==(const StackFrameItem&) const = default;

  std::string ClassName;
  std::string MethodName;
  std::string FileName;
  int LineNumber = 0;
};

struct LocationInfo : StackFrameItem {
  bool operator==(const LocationInfo&) const = default;

  std::vector<StackFrameItem> StackFrames;
};

// The datagram is not a LoggingData.
class DatagramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One log event as it travels to a remote receiver: an object graph in the format of MS-NRBF.
struct LoggingData {
  std::string ToDatagram() const;
  // Accepts the classes of this record and nothing else. Throws DatagramError.
  static LoggingData FromDatagram(std::string_view datagram);

  bool operator==(const LoggingData&) const = default;

  std::string Identity;
  std::string LoggerName;
  LogDll::Level Level = Level::ALL;
  std::string Message;
  std::string ThreadName;
  LogDll::LocationInfo LocationInfo;
  std::string UserName;  // The name of the device.
  std::string ExceptionString;
  std::string Domain;
  DateTime TimeStamp;  // Local.
};

}  // namespace velmora::LogDll
