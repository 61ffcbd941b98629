// velmora-sandbox stands in for the game's back end. See docs/sandbox.md.
#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/source/TableSources.h"
#include "data/table/DataTableSet.h"
#include "sandbox/Features.h"
#include "sandbox/Server.h"
#include "sandbox/Texts.h"

namespace velmora::sandbox {
namespace {

using namespace std::chrono_literals;

volatile std::sig_atomic_t g_IsStopping = false;

struct Options {
  RealmSettings Settings;
  std::filesystem::path ContentFolder = VELMORA_CONTENT_DIR;
  int Port = 0;
  int64_t StartTicks = 0;
  bool Lockstep = false;
};

void RunOnRealClock(Server& server) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { g_IsStopping = true; });

  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto now = [] { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); };
  auto stepped = now();
  auto saved = stepped;
  while (!g_IsStopping) {
    std::this_thread::sleep_for(5ms);
    const auto previous = std::exchange(stepped, now());
    server.Step((stepped - previous).count());
    if (stepped - saved < 5s) continue;
    server.Save();  // A save that fails is tried again the next time.
    saved = stepped;
  }
}

// The errors that any thread logs, each sent as a line "logged TEXT" before the next answer, so that whoever drives
// the sandbox hears of them with the step that caused them.
class ErrorsToReport {
 public:
  ErrorsToReport()
      : m_ListenerId(Console::AddListener([this](Console::Kind kind, std::string_view text) {
          if (kind < Console::Kind::Error) return;
          const std::lock_guard lock(m_Mutex);
          m_Errors.emplace_back(text);
        })) {}
  ErrorsToReport(const ErrorsToReport&) = delete;
  ErrorsToReport& operator=(const ErrorsToReport&) = delete;
  ~ErrorsToReport() { Console::RemoveListener(m_ListenerId); }

  // The errors so far, then the line.
  void Answer(const std::string& line) {
    std::vector<std::string> errors;
    {
      const std::lock_guard lock(m_Mutex);
      errors.swap(m_Errors);
    }
    for (const std::string& error : errors) std::cout << "logged " << ReplaceAll(error, "\n", " ") << '\n';
    std::cout << ReplaceAll(line, "\n", " ") << std::endl;
  }

 private:
  std::mutex m_Mutex;
  std::vector<std::string> m_Errors;
  int m_ListenerId;
};

// The lines of the standard input, each waited for no longer than asked.
class Lines {
 public:
  // The next line without its end; nothing when none came in time or the input has ended.
  std::optional<std::string> Next(std::chrono::milliseconds wait) {
    for (;;) {
      if (const size_t end = m_Read.find('\n'); end != std::string::npos) {
        std::string line = m_Read.substr(0, end);
        m_Read.erase(0, end + 1);
        return line;
      }
      if (m_HasEnded) return std::nullopt;
      pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
      const int ready = poll(&input, 1, wait.count() < 0 ? -1 : static_cast<int>(wait.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) return std::nullopt;
      char buffer[4096];
      const ssize_t count = ready < 0 ? -1 : read(STDIN_FILENO, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        m_HasEnded = true;
        if (m_Read.empty()) return std::nullopt;
        m_Read += '\n';  // A last line without its end.
        continue;
      }
      m_Read.append(buffer, static_cast<size_t>(count));
    }
  }
  bool HasEnded() const { return m_HasEnded && m_Read.empty(); }

 private:
  std::string m_Read;
  bool m_HasEnded = false;
};

// Answers each line with "ok OUTPUT" or "error REASON", until the input ends. What a line changed is saved with it, or
// at most a second later, so that a sandbox killed in mid-journey loses no more than that second.
void RunInLockstep(Server& server, ErrorsToReport& errors) {
  constexpr auto kSaveWithin = 1000ms;
  Lines input;
  auto saved = std::chrono::steady_clock::now();
  bool hasChanged = false;
  while (!input.HasEnded()) {
    const auto sinceSaved =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - saved);
    const auto line = input.Next(hasChanged ? std::max(kSaveWithin - sinceSaved, 0ms) : -1ms);
    if (line) {
      try {
        const std::string output = server.Execute(*line);
        errors.Answer("ok " + output);
      } catch (const std::exception& error) {
        errors.Answer(std::string("error ") + error.what());
      }
      hasChanged = true;
    }
    if (hasChanged && std::chrono::steady_clock::now() - saved >= kSaveWithin) {
      // A save that fails is tried again a second later.
      hasChanged = !server.Save();
      saved = std::chrono::steady_clock::now();
    }
  }
}

void Run(const Options& options) {
  std::optional<ErrorsToReport> errors;
  if (options.Lockstep) errors.emplace();
  DataTableSet tables;
  TableSources::FromFolder(options.ContentFolder / "tables").CreateTables(tables);
  TableMgr::SetDataTableManager(&tables);
  LoadTexts(options.ContentFolder / "texts");

  Realm realm(options.Settings, options.StartTicks != 0 ? options.StartTicks : Clock::Now().Ticks());
  // The shared generators take their seeds from this clock, so that equal runs roll equal loot; it stands still, so
  // that no count of readings changes them.
  if (options.Lockstep) Clock::Freeze(DateTime(realm.Now()), Clock::Reading::StandsStill);
  RegisterFeatures(realm);

  Server server(realm, options.Port);
  if (errors) {
    errors->Answer("listening " + realm.Settings.HttpAddress);
    RunInLockstep(server, *errors);
  } else {
    std::cout << "listening " << realm.Settings.HttpAddress << std::endl;
    RunOnRealClock(server);
  }
  // The last save is the one that a journey or a developer relies on: its failure is the sandbox's.
  if (!server.Save()) throw ClientCoreException(Format("Cannot write {0}.", realm.SavePath()));
}

}  // namespace
}  // namespace velmora::sandbox

int main(int argc, char* argv[]) {
  velmora::sandbox::Options options;
  CLI::App app("Stands in for Velmora's back end, on the loopback.");
  app.add_option("--port", options.Port, "The account server's port; a free one if omitted")
      ->check(CLI::Range(0, 65535));
  app.add_option("--data", options.Settings.DataFolder, "Where accounts are kept; nowhere if omitted");
  app.add_option("--content", options.ContentFolder, "The folder that holds tables/")->capture_default_str();
  app.add_option("--updates", options.Settings.UpdateFolder, "The update server's files; none if omitted");
  app.add_flag("--new-account{false}", options.Settings.Veteran, "Log in to the new account instead of the veteran");
  app.add_flag("--lockstep", options.Lockstep, "Move only on commands from standard input");
  app.add_option("--start-ticks", options.StartTicks, "The clock's first reading; the local time if omitted");
  CLI11_PARSE(app, argc, argv);
  // The sandbox is a developer's tool: its refusals are warnings, and its terminal shows them.
  if (!std::getenv("VELMORA_VERBOSE")) velmora::Console::SetPrintThreshold(velmora::Console::Kind::Warning);

  try {
    velmora::sandbox::Run(options);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "velmora-sandbox: " << error.what() << '\n';
    return 1;
  }
}
