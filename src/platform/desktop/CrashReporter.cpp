/*
 * Listens to the console for exceptions and writes each distinct one to a file in the report
 * folder. The setters fill one shared Reporter, whose values are read when an exception comes, so
 * a later change shows in later reports. Nothing is written until EnableExceptionHandler has been
 * called and a folder is set.
 */
#include "platform/CrashReporter.h"

#include <set>

#include "base/AppStatic.h"
#include "base/Crc32.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"

namespace velmora {
namespace {

// The listener holds a reference to this object, so the destructor removes it from the console.
struct Reporter {
  ~Reporter() { Console::RemoveListener(listenerId); }

  // A report is named after its text, so an exception that comes in every frame or every run leaves one file.
  void Report(std::string_view exception) {
    const uint32_t id = Crc32(exception);
    // The folder is checked first: without one the id is not marked as reported, and the same
    // exception can still be written once a folder is set.
    if (folder.empty() || !reported.insert(id).second) return;
    const auto file = folder / Format("{0:x8}.txt", id);
    const std::string report = Format("time: {0}\napp: {1}\nchannel: {2}\nversion: {3}\nuser: {4}\n\n{5}\n",
                                      Clock::UtcNow(), appId, channel, version, userId, exception);
    if (WriteFileAtomically(file, report) && debugMode) {
      // Written as Plain, so the listener, which takes only Exception, does not report it in turn.
      Console::Write(Console::Kind::Plain, "Crash report: {0}", file);
    }
  }

  bool debugMode = false;
  std::string appId;
  std::string channel;
  std::string version;
  std::string userId;
  std::filesystem::path folder;
  std::set<uint32_t> reported;
  int listenerId = 0;
};

}  // namespace

void CrashReporter::SetDebugMode(bool enabled) { AppStatic<Reporter>().debugMode = enabled; }

// The delay holds back uploads, and the desktop has none.
void CrashReporter::ConfigureDefaults(std::string channel, std::string version, std::string userId, int) {
  Reporter& reporter = AppStatic<Reporter>();
  reporter.channel = std::move(channel);
  reporter.version = std::move(version);
  reporter.userId = std::move(userId);
}

void CrashReporter::Init(std::string appId) { AppStatic<Reporter>().appId = std::move(appId); }

void CrashReporter::EnableExceptionHandler() {
  Reporter& reporter = AppStatic<Reporter>();
  // The former listener goes first, so that a second call does not leave two of them.
  Console::RemoveListener(reporter.listenerId);
  reporter.listenerId = Console::AddListener(
      [&reporter](Console::Kind kind, std::string_view text) {
        if (kind == Console::Kind::Exception) reporter.Report(text);
      },
      Console::Kind::Exception);
}

void CrashReporter::SetReportFolder(std::filesystem::path folder) { AppStatic<Reporter>().folder = std::move(folder); }

}  // namespace velmora
