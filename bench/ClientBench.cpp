// The whole client against a sandbox: its start, the first opening of each form, and its memory.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/support/FormSamples.h"
#include "base/Parse.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"

extern char** environ;

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

constexpr int kFramesPerOpening = 6;
// The words that start this program again, for a figure that needs a process of its own.
constexpr std::string_view kCityReadyRun = "--city-ready-since";
constexpr std::string_view kIdleRun = "--idle";
constexpr float kIdleSeconds = 4;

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

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// In a process of its own: the city under the HUD on the engine's own real-time loop, with nobody touching it. The
// frames build their draw lists, but without a display nothing is drawn, so this is the client's part alone.
int ReportIdle() {
  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(2);
  GameCore::Timer().AddTask(kIdleSeconds, false, [] { Application::Instance().Quit(); });
  const auto start = RealClock::now();
  const double processor = ProcessorSeconds();
  client.GetEngine().Run();
  const double seconds = MillisecondsSince(start) / 1000;
  std::printf("idle_cpu_percent %.1f\n", 100 * (ProcessorSeconds() - processor) / seconds);
  std::fflush(stdout);
  return EXIT_SUCCESS;
}

// Runs this program again with the words, and waits for it.
bool RunAgain(const char* program, std::vector<std::string> words) {
  std::vector<char*> arguments{const_cast<char*>(program)};
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// The whole start of a fresh process: loading the program and its libraries, the statics, the sandbox and the
// client, up to the HUD.
bool RunCityReady(const char* program) {
  return RunAgain(program, {std::string(kCityReadyRun), std::to_string(Nanoseconds(RealClock::now()))});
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
  if (argc == 2 && argv[1] == kIdleRun) return ReportIdle();
  if (!RunCityReady(argv[0]) || !RunAgain(argv[0], {std::string(kIdleRun)})) {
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
