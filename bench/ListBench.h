// What the benches of lists share (bench_bounds, bench_syncs, bench_lists): a client at the harbour, the lists by
// name, their work measured in processor time or counted under callgrind, and each measurement in a process of its
// own, so that none finds another's rows in the pools.
#pragma once

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Harbour.h"
#include "Timing.h"
#include "base/Log.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"

namespace velmora {

// A client against a sandbox of its own, from the moment the harbour has opened and the loading screen has gone.
class ListBench {
 public:
  ListBench() : m_Player(m_Client) { ReachHarbour(m_Player, 3); }
  ListBench(const ListBench&) = delete;
  ListBench& operator=(const ListBench&) = delete;

  // The processor time of the last work measured, in milliseconds.
  double Spent() const { return m_Spent; }

 protected:
  // The frames in which an opening form loads its template and lays out its rows: rows that come from the pool are
  // placed at once, new ones when their template has loaded.
  void OpeningFrames() {
    constexpr int kOpeningFrames = 10;
    for (int frame = 0; frame < kOpeningFrames; ++frame) m_Client.GetEngine().Step(drive::Player::kFrameSeconds);
  }

  // Does the work and keeps its processor time; when it is counted, callgrind counts instructions only meanwhile.
  template <class Work>
  void Measure(bool counted, const Work& work) {
    if (counted) CALLGRIND_START_INSTRUMENTATION;
    const double start = ThreadMilliseconds();
    work();
    m_Spent = ThreadMilliseconds() - start;
    if (counted) CALLGRIND_STOP_INSTRUMENTATION;
  }

  drive::GameClient m_Client{{.BuildsDrawLists = true}};
  drive::Player m_Player;

 private:
  double m_Spent = 0;
};

// Counts, while it lives, the warnings whose text holds the words: a list cut where it comes in says so once.
class WarningCount {
 public:
  explicit WarningCount(std::string words)
      : m_Listener(Console::AddListener([this, words = std::move(words)](Console::Kind kind, std::string_view text) {
          if (kind == Console::Kind::Warning && text.find(words) != std::string_view::npos) ++m_Count;
        })) {}
  ~WarningCount() { Console::RemoveListener(m_Listener); }
  WarningCount(const WarningCount&) = delete;
  WarningCount& operator=(const WarningCount&) = delete;

  int Count() const { return m_Count; }

 private:
  int m_Count = 0;
  int m_Listener;
};

// A list of a bench: its name, its smallest size (N), and the bench's member that makes it at a size and measures
// what the client does with it, counted or not, giving whether the client kept what it should. A bench's table of
// them is a constant, so that it takes nothing from the heap whose habits the counts would follow.
template <class Bench>
struct NamedList {
  const char* Name = "";
  int N = 0;
  bool (Bench::*Run)(int count, bool counted) = nullptr;
};

// Runs the list of that name on the bench, or says that there is none and fails.
template <class Bench>
bool RunList(Bench& bench, std::span<const NamedList<Bench>> lists, const std::string& name, int count, bool counted) {
  for (const NamedList<Bench>& list : lists) {
    if (list.Name == name) return (bench.*list.Run)(count, counted);
  }
  std::fprintf(stderr, "There is no list '%s'.\n", name.c_str());
  return false;
}

// Runs the program once for each of the arguments, each in a process of its own; fails if any of them does.
inline int RunApart(const std::string& program, const std::vector<std::string>& arguments) {
  int failed = 0;
  for (const std::string& argument : arguments) failed |= std::system((program + " " + argument).c_str());
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The program of a bench whose lists are measured alike. `--callgrind LIST COUNT` runs only that list at that size,
// counted; `--time LIST COUNT` runs it and prints its figure, `LIST_<what>_ms_COUNT`, its processor time with so many
// digits; with no arguments, each list is timed at each of the sizes (multiples of its N), each in a process of its
// own.
template <class Bench>
int ListBenchMain(int argc, char** argv, std::span<const NamedList<Bench>> lists, const char* what, int digits,
                  std::initializer_list<int> multiples) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 4 && (mode == "--callgrind" || mode == "--time")) {
    const bool counted = mode == "--callgrind";
    Bench bench;
    if (!RunList(bench, lists, argv[2], std::atoi(argv[3]), counted)) return EXIT_FAILURE;
    if (!counted) std::printf("%s_%s_ms_%s %.*f\n", argv[2], what, argv[3], digits, bench.Spent());
    return EXIT_SUCCESS;
  }
  std::vector<std::string> runs;
  for (const NamedList<Bench>& list : lists) {
    for (const int multiple : multiples)
      runs.push_back(std::string("--time ") + list.Name + " " + std::to_string(multiple * list.N));
  }
  return RunApart(argv[0], runs);
}

}  // namespace velmora
