#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// Reports exceptions that nothing handled. On the desktop a report is a file, and it is sent nowhere.
class CrashReporter {
 public:
  // In debug mode the console tells where each report went.
  static void SetDebugMode(bool enabled);
  static void ConfigureDefaults(std::string channel, std::string version, std::string userId, int delaySeconds);
  static void Init(std::string appId);
  static void EnableExceptionHandler();

  // Where the desktop keeps the reports. Without a folder none is written.
  static void SetReportFolder(std::filesystem::path folder);
};

}  // namespace velmora
