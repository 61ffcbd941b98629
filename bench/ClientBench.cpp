// The whole client against a sandbox: its start, the first opening of each form, and its memory.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/support/FormSamples.h"
#include "base/Parse.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"

extern char** environ;

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

constexpr int kFramesPerOpening = 6;
// The word that starts this program again to time the start alone.
constexpr std::string_view kCityReadyRun = "--city-ready-since";

double MillisecondsSince(RealClock::time_point start) {
  return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

// The steady clock is the system's monotonic one, so a time point can be handed to another process.
int64_t Nanoseconds(RealClock::time_point point) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(point.time_since_epoch()).count();
}

// In a process of its own, started by RunCityReady: from the parent's spawn until the HUD is open.
int ReportCityReady(const char* spawnedAt) {
  const auto nanoseconds = TryParse<int64_t>(spawnedAt);
  if (!nanoseconds) return EXIT_FAILURE;
  const RealClock::time_point start{std::chrono::nanoseconds(*nanoseconds)};
  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  std::printf("city_ready_ms %.0f\n", MillisecondsSince(start));
  std::fflush(stdout);
  return EXIT_SUCCESS;
}

// The whole start of a fresh process: loading the program and its libraries, the statics, the sandbox and the
// client, up to the HUD.
bool RunCityReady(const char* program) {
  const std::string since = std::to_string(Nanoseconds(RealClock::now()));
  std::string name(kCityReadyRun);
  char* arguments[] = {const_cast<char*>(program), name.data(), const_cast<char*>(since.c_str()), nullptr};
  pid_t child = -1;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// From the request until the form is laid out and its cells have arrived.
double FirstOpening(drive::GameClient& client, UIFormId id) {
  const UserData sample = SampleFor(id);
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(id, sample);
  for (int frame = 0; frame < kFramesPerOpening; ++frame) client.Step(drive::Player::kFrameSeconds);
  return MillisecondsSince(start);
}

void MeasureForms(drive::GameClient& client) {
  std::pair<double, UIFormId> slowest;
  for (const UIFormId id : SampleForms()) {
    slowest = std::max(slowest, {FirstOpening(client, id), id});
    if (const auto form = HotfixMain::UI().GetUIForm(UIExtension::GetUIFormAssetName(id)))
      HotfixMain::UI().CloseUIForm(*form);
  }
  std::printf("form_open_ms %.1f\n", slowest.first);
  std::fprintf(stderr, "The slowest form is %s.\n", EnumName(slowest.second).c_str());
}

// The screenshots bring in the GL driver and the textures.
void MeasureMemory(drive::GameClient& client, drive::Player& player) {
  const TemporaryFolder shots;
  client.SaveScreenshot(shots.Path() / "city.png");
  player.Tap("SLGMain/OutCity");
  player.Advance(5);
  client.SaveScreenshot(shots.Path() / "sea.png");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb %ld\n", usage.ru_maxrss / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == kCityReadyRun) return ReportCityReady(argv[2]);
  if (!RunCityReady(argv[0])) {
    std::fprintf(stderr, "The client did not reach the city.\n");
    return EXIT_FAILURE;
  }

  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  MeasureForms(client);
  player.Advance(1);
  MeasureMemory(client, player);
}
