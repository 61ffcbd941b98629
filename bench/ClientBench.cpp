// The whole client against a sandbox: its start, the first opening of each form, and its memory.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "DungeonPlay.h"
#include "Harbour.h"
#include "app/support/FormSamples.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "base/Trackable.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "drive/Elements.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "models/pve/PveModel.h"
#include "ui/UIComponent.h"
#include "ui/UIEvents.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/social/Replay.h"

extern char** environ;

namespace {

using namespace velmora;

// A form that needs more frames than this to open does not open. One from the pool opens in the first.
constexpr int kMostFramesPerOpening = 60;
// The words that start this program again, for a figure that needs a process of its own.
constexpr std::string_view kCityReadyRun = "--city-ready-since";
constexpr std::string_view kIdleRun = "--idle";
constexpr std::string_view kIdleWindowRun = "--idle-window";
// `--callgrind PveBattle,StaffTeam` (or `all`): opens every form as the full run does, but counts instructions under
// callgrind only while the named ones open, each into a dump of its own named after the form, and measures nothing
// else.
constexpr std::string_view kCallgrindRun = "--callgrind";
constexpr float kIdleSeconds = 4;
constexpr float kIdleWindowSeconds = 10;
// A replay or a dungeon run that takes longer than this has stalled.
constexpr int kMostPlayFrames = 20'000;
constexpr int kDungeonRows = 10;
// Their pictures reach the driver when a frame is drawn; every tenth is enough for that.
constexpr int kFramesPerDrawing = 10;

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

// In a process of its own: the city under the HUD on the engine's own real-time loop for so long, with nobody touching
// it, and the process's processor time meanwhile as a share of one core. Without a window the frames build their draw
// lists, but nothing is drawn, so the figure is the client's part alone. In a real window the driver draws each frame
// that the client presents; with software GL its threads are in this process, so the figure is the client's and the
// driver's time together. A window needs a display, which scripts/bench brings up with Xvfb where there is none.
int ReportIdle(const char* figure, const drive::GameClientOptions& options, float idleSeconds) {
  drive::GameClient client(options);
  drive::Player player(client);
  ReachHarbour(player, 2);
  GameCore::Timer().AddTask(idleSeconds, false, [] { Application::Instance().Quit(); });
  const auto start = RealClock::now();
  const double processor = ProcessMilliseconds();
  client.GetEngine().Run();
  std::printf("%s %.1f\n", figure, 100 * (ProcessMilliseconds() - processor) / MillisecondsSince(start));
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

// What the thread was charged while one form opened: its processor time, page faults, and the times the scheduler
// took the processor away (involuntary) or the thread waited (voluntary), to tell a slow opening of the client's from
// one of the machine's.
struct Charges {
  double ProcessorMilliseconds = 0;
  long MinorFaults = 0;
  long MajorFaults = 0;
  long Preempted = 0;
  long Waited = 0;
};

Charges ChargesSoFar() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {ThreadMilliseconds(), usage.ru_minflt, usage.ru_majflt, usage.ru_nivcsw, usage.ru_nvcsw};
}

Charges operator-(const Charges& after, const Charges& before) {
  return {after.ProcessorMilliseconds - before.ProcessorMilliseconds, after.MinorFaults - before.MinorFaults,
          after.MajorFaults - before.MajorFaults, after.Preempted - before.Preempted, after.Waited - before.Waited};
}

// With VELMORA_BENCH_OPENINGS=FILE, each first opening is written to FILE, one line a form in the order they open:
// its name, its time and what the process was charged meanwhile.
struct OpeningLog {
  OpeningLog() {
    if (const char* path = std::getenv("VELMORA_BENCH_OPENINGS")) File = std::fopen(path, "w");
    if (File) std::fprintf(File, "form\tms\tprocessor_ms\tminor_faults\tmajor_faults\tpreempted\twaited\n");
  }
  ~OpeningLog() {
    if (File) std::fclose(File);
  }
  OpeningLog(const OpeningLog&) = delete;
  OpeningLog& operator=(const OpeningLog&) = delete;

  void Write(const std::string& form, double milliseconds, const Charges& charges) const {
    if (!File) return;
    std::fprintf(File, "%s\t%.3f\t%.3f\t%ld\t%ld\t%ld\t%ld\n", form.c_str(), milliseconds,
                 charges.ProcessorMilliseconds, charges.MinorFaults, charges.MajorFaults, charges.Preempted,
                 charges.Waited);
  }

  std::FILE* File = nullptr;
};

struct OpeningWatch : Trackable {
  explicit OpeningWatch(std::string asset) : Asset(std::move(asset)) {}

  void OnOpen(const OpenUIFormSuccessEventArgs& event) {
    IsOpen |= event.UIForm && event.UIForm->UIFormAssetName() == Asset;
  }

  std::string Asset;
  bool IsOpen = false;
};

// From the request until the form's open event has arrived and its first layout is done. Only the engine runs: the
// sandbox stands still, so no round trip is in the figure. Nothing when the form does not open.
std::optional<double> FirstOpening(drive::GameClient& client, FormId id, bool isCounted, const OpeningLog& log) {
  OpeningWatch watch(UIExtension::GetUIFormAssetName(id));
  OpenUIFormSuccessEventArgs::Subscribe(&watch, &OpeningWatch::OnOpen);
  const UserData sample = SampleFor(id);
  const Charges before = log.File ? ChargesSoFar() : Charges{};
  if (isCounted) CALLGRIND_START_INSTRUMENTATION;
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(id, sample);
  for (int frame = 0; !watch.IsOpen && frame < kMostFramesPerOpening; ++frame) {
    client.GetEngine().Step(drive::Player::kFrameSeconds);
  }
  if (watch.IsOpen) Canvas::UpdateAll();
  const double milliseconds = MillisecondsSince(start);
  if (log.File) log.Write(EnumName(id), watch.IsOpen ? milliseconds : -1, ChargesSoFar() - before);
  if (isCounted) {
    CALLGRIND_STOP_INSTRUMENTATION;
    // The request reads the name after the statement that makes it, so the name must outlive that statement.
    const std::string name = EnumName(id);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
  }
  OpenUIFormSuccessEventArgs::Unsubscribe(&watch, &OpeningWatch::OnOpen);
  return watch.IsOpen ? std::optional(milliseconds) : std::nullopt;
}

// `counted`: the forms whose openings callgrind counts; none, when it does not run.
bool MeasureForms(drive::GameClient& client, const std::vector<std::string>& counted = {}) {
  std::vector<std::pair<double, FormId>> openings;
  std::vector<std::string> unopened;
  const OpeningLog log;
  for (const FormId id : SampleForms()) {
    const bool isCounted =
        std::ranges::find(counted, EnumName(id)) != counted.end() || std::ranges::find(counted, "all") != counted.end();
    if (const auto milliseconds = FirstOpening(client, id, isCounted, log)) {
      openings.emplace_back(*milliseconds, id);
      // Drawn once, outside the figure, so that its pictures reach the driver and count in the memory. Under
      // callgrind, where drawing is slow and the memory is not measured, it is not.
      if (counted.empty()) client.GetEngine().Capture();
    } else {
      unopened.push_back(EnumName(id));
    }
    if (const auto form = HotfixMain::UI().GetUIForm(UIExtension::GetUIFormAssetName(id)))
      HotfixMain::UI().CloseUIForm(*form);
    // What the form asked for is answered now, outside the figure.
    client.Step(drive::Player::kFrameSeconds);
  }
  if (!unopened.empty()) {
    std::fprintf(stderr, "These forms did not open: %s.\n", Join(unopened, ", ").c_str());
    return false;
  }
  constexpr size_t kSlowestNamed = 5;
  std::ranges::sort(openings, std::greater{});
  std::printf("form_open_ms %.1f\n", openings.empty() ? 0.0 : openings.front().first);
  std::vector<std::string> slowest;
  for (const auto& [milliseconds, id] : openings | std::views::take(kSlowestNamed)) {
    char figure[16];
    std::snprintf(figure, sizeof figure, " %.1f", milliseconds);
    slowest.push_back(EnumName(id) + figure);
  }
  std::fprintf(stderr, "The slowest forms are %s.\n", Join(slowest, ", ").c_str());
  return true;
}

// Some forms open another in answer to their requests; only the HUD stays for the city and the sea.
void CloseAllButTheHud(drive::Player& player) {
  const std::string hud = UIExtension::GetUIFormAssetName(UIFormId::SLGMain);
  for (int round = 0; round < 3; ++round) {
    for (const auto& form : HotfixMain::UI().GetAllLoadedUIForms()) {
      if (form->UIFormAssetName() != hud) HotfixMain::UI().CloseUIForm(*form);
    }
    player.Advance(1);
  }
}

// A replay played to its result.
bool PlayReplay(drive::GameClient& client, drive::Player& player) {
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, SampleFor(UIFormId::ReplayBattle));
  player.WaitOpen("ReplayBattle");
  const auto settlement = player.Find("ReplayBattle/SettlementBattle");
  bool isOver = false;
  for (int frame = 0; frame < kMostPlayFrames && !isOver; ++frame) {
    player.Advance(drive::Player::kFrameSeconds);
    if (frame % kFramesPerDrawing == 0) client.GetEngine().Capture();
    isOver = settlement && drive::IsVisible(*settlement);
  }
  UIExtension::CloseUIForm(UIFormId::ReplayBattle);
  player.WaitClosed("ReplayBattle");
  return isOver;
}

// A new dungeon run over some rows, then the screen closed.
bool PlayDungeon(drive::GameClient& client, drive::Player& player) {
  std::filesystem::remove(PveModel::SavePath());
  dungeon_play::Open(player, false);
  player.Advance(4);
  const auto screen = [] { return dungeon_play::BattleScreen(); };
  for (int frame = 0; frame < kMostPlayFrames && screen() && screen()->pveData().currentRow <= kDungeonRows; ++frame) {
    if (frame % 10 == 0) dungeon_play::Act(*screen());
    player.Advance(drive::Player::kFrameSeconds);
    if (frame % kFramesPerDrawing == 0) client.GetEngine().Capture();
  }
  const bool reached = screen() && screen()->pveData().currentRow > kDungeonRows;
  UIExtension::CloseUIForm(UIFormId::PveBattle);
  player.WaitClosed("PveBattle");
  return reached;
}

// Every form has been drawn once; the screenshots add the city and the sea, then a replay and a dungeon run follow.
bool MeasureMemory(drive::GameClient& client, drive::Player& player) {
  const TemporaryFolder shots;
  client.SaveScreenshot(shots.Path() / "city.png");
  player.Tap("SLGMain/OutCity");
  player.Advance(5);
  client.SaveScreenshot(shots.Path() / "sea.png");
  if (!PlayReplay(client, player)) {
    std::fprintf(stderr, "The replay did not reach its result.\n");
    return false;
  }
  if (!PlayDungeon(client, player)) {
    std::fprintf(stderr, "The dungeon run did not reach row %d.\n", kDungeonRows + 1);
    return false;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb %ld\n", usage.ru_maxrss / 1024);
  std::printf("picture_reuploads %lld\n", static_cast<long long>(client.GetEngine().PicturesTakenAgain()));
  return true;
}

}  // namespace

// Under `valgrind --tool=callgrind --instr-atstart=no`, the instructions of the named forms' first openings.
int CountOpenings(const std::string& forms) {
  drive::GameClient client;
  drive::Player player(client);
  ReachHarbour(player, 2);
  return MeasureForms(client, Split(forms, ',')) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == kCityReadyRun) return ReportCityReady(argv[2]);
  if (argc == 2 && argv[1] == kIdleRun) return ReportIdle("idle_cpu_percent", {.BuildsDrawLists = true}, kIdleSeconds);
  if (argc == 2 && argv[1] == kIdleWindowRun)
    return ReportIdle("idle_window_cpu_percent", {.ShowsWindow = true}, kIdleWindowSeconds);
  if (argc == 3 && argv[1] == kCallgrindRun) return CountOpenings(argv[2]);
  if (!RunCityReady(argv[0]) || !RunAgain(argv[0], {std::string(kIdleRun)})) {
    std::fprintf(stderr, "The client did not reach the city.\n");
    return EXIT_FAILURE;
  }
  if (std::getenv("DISPLAY") && !RunAgain(argv[0], {std::string(kIdleWindowRun)})) {
    std::fprintf(stderr, "The client did not reach the city in a window.\n");
    return EXIT_FAILURE;
  }

  drive::GameClient client;
  drive::Player player(client);
  ReachHarbour(player, 2);
  if (!MeasureForms(client)) return EXIT_FAILURE;
  CloseAllButTheHud(player);
  return MeasureMemory(client, player) ? EXIT_SUCCESS : EXIT_FAILURE;
}
