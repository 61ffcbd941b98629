// The log's line of each message received, as the network writes it, for an area update of 6, 60 and 600 cities (with
// as many fleets, and ten monsters and ten resources for every three cities): with the log's file at Info, where the
// line is written, and at Warning, where it goes nowhere. `bench_log_lines --callgrind written|unwritten CITIES COUNT`
// writes COUNT lines, and under callgrind only those are counted.
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AreaUpdate.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/services/log/LogHelper.h"
#include "engine/storage/StoragePaths.h"
#include "game/network/HotFixNetworkHelper.h"

namespace velmora {
namespace {

// The client's log, its file at the given threshold, in a folder of its own; the console prints nothing.
class ClientLog {
 public:
  explicit ClientLog(std::string_view threshold) {
    Clock::Freeze(DateTime(2026, 5, 1, 12));
    StoragePaths::Instance().UseFolder(m_Folder.Path());
    Console::SetPrintThreshold(Console::Kind::Exception);
    Log::SetLogHelper(
        MakeRef<LogHelper>("<Logging><CacheRollingFileAppender File=\"velmora.log\" MaxFileSize=\"2097152\" "
                           "MaxBackups=\"3\" Threshold=\"" +
                           std::string(threshold) + "\"/></Logging>"));
  }
  ClientLog(const ClientLog&) = delete;
  ClientLog& operator=(const ClientLog&) = delete;
  ~ClientLog() { Log::SetLogHelper(nullptr); }

  // A line as a message comes in. The clock moves on between lines, as it does between messages, so that no line is
  // held back as a flood.
  static void Line(const Msg::Packet& message) {
    HotFixNetworkHelper::LogReceived(message);
    Clock::Advance(TimeSpan::FromSeconds(5));
  }

 private:
  TemporaryFolder m_Folder;
};

// The best of many short runs, which a busy machine disturbs least: microseconds for a line.
double BestMicroseconds(const Msg::Packet& message) {
  std::chrono::duration<double, std::micro> best = std::chrono::hours(1);
  for (int run = 0; run < 200; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) ClientLog::Line(message);
    best = std::min<std::chrono::duration<double, std::micro>>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count() / 10;
}

void Counted(bool written, int cities, int count) {
  const ClientLog log(written ? "Info" : "Warning");
  const Msg::NsAoiInfo area = AreaUpdate(cities);
  for (int i = 0; i < count; ++i) {
    CALLGRIND_START_INSTRUMENTATION;
    HotFixNetworkHelper::LogReceived(area);
    CALLGRIND_STOP_INSTRUMENTATION;
    Clock::Advance(TimeSpan::FromSeconds(5));
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc > 4 && std::string_view(argv[1]) == "--callgrind") {
    Counted(std::string_view(argv[2]) == "written", std::atoi(argv[3]), std::atoi(argv[4]));
    return 0;
  }
  for (const int cities : {6, 60, 600}) {
    const Msg::NsAoiInfo area = AreaUpdate(cities);
    double written = 0;
    double unwritten = 0;
    {
      const ClientLog log("Info");
      written = BestMicroseconds(area);
    }
    {
      const ClientLog log("Warning");
      unwritten = BestMicroseconds(area);
    }
    std::printf("area_log_line_written_us_%d %.2f\n", cities, written);
    std::printf("area_log_line_unwritten_us_%d %.3f\n", cities, unwritten);
  }
}
