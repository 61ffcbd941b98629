// The lists that the server sends whole or in part and that the client merges into what it holds: the alliance's
// rallies, synced again while the same rallies are held, and the player's territories, updated all at once or added
// to one by one. Each is handled at a big alliance's or a captain's count (N), ten times and a hundred times that.
//
// `bench_syncs` prints the processor time of each merge at 100N, each in a process of its own. `bench_syncs
// --callgrind LIST COUNT` merges only that list at that size and counts instructions only meanwhile; run it with
// `valgrind --tool=callgrind --instr-atstart=no`. scripts/bench compares the counts of the sizes.
#include <time.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drive/GameClient.h"
#include "drive/Player.h"
#include "messages/Legion.h"
#include "messages/Manor.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "models/league/LegionModel.h"
#include "models/world/UserManor.h"

namespace velmora {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct List {
  std::string Name;
  int Count = 0;
};

// N of each: the rallies of a big alliance, and the territories that a captain may hold.
const std::vector<List>& Lists() {
  static const std::vector<List> lists = {{"rallies", 100}, {"territories", 50}, {"territory_add", 50}};
  return lists;
}

Msg::PbManor Territory(int i, int level) {
  return Msg::PbManor({.Pos = Msg::PbVector2({.X = i % 1000, .Y = i / 1000}),
                       .State = Msg::EManorState::MsOccupy,
                       .OccupyTime = i,
                       .ManorLv = level});
}

class Syncs {
 public:
  Syncs() : m_Player(m_Client) {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(3);
  }

  // What is held and the message are made before counting starts; the model's handling is what is counted. Gives
  // whether the model holds what the message leaves.
  bool Run(const std::string& list, int count, bool counted) {
    if (list == "rallies") return Rallies(count, counted);
    if (list == "territories") return Territories(count, counted);
    if (list == "territory_add") return OneTerritory(count, counted);
    std::fprintf(stderr, "There is no list '%s'.\n", list.c_str());
    return false;
  }

  double Spent() const { return m_Spent; }

 private:
  template <class Work>
  void Measure(bool counted, const Work& work) {
    if (counted) CALLGRIND_START_INSTRUMENTATION;
    const double start = ThreadMilliseconds();
    work();
    m_Spent = ThreadMilliseconds() - start;
    if (counted) CALLGRIND_STOP_INSTRUMENTATION;
  }

  // The alliance's rallies synced again, as the war tab asks each time it is shown, while the same are held.
  bool Rallies(int count, bool counted) {
    Msg::NsSyncLegion message;
    for (int i = 0; i < count; ++i) {
      message.Legions.push_back(Msg::PbLegion({.Id = 1000 + i, .Latency = 300, .Commander = 7000 + i}));
    }
    LegionModel& legions = ModelManager::Get<LegionModel>();
    legions.On(message);
    for (Msg::PbLegion& legion : message.Legions) legion.Latency = 600;
    Measure(counted, [&] { legions.On(message); });
    return std::ssize(legions.Legions()) == count && legions.Legions().back()->Latency == 600;
  }

  // Every territory held changes its level in one update.
  bool Territories(int count, bool counted) {
    UserManor& manors = Hold(count);
    Msg::NsUpdateManor message({.UpLimit = count});
    for (int i = 0; i < count; ++i) message.Manors.push_back(Territory(i, 2));
    Measure(counted, [&] { manors.On(message); });
    return std::ssize(manors.ManorInfos()) == count && manors.ManorInfos().back().ManorLv == 2;
  }

  // One more territory added to those held.
  bool OneTerritory(int count, bool counted) {
    UserManor& manors = Hold(count);
    const Msg::NsAddManor message({.Manor = Territory(count, 1)});
    Measure(counted, [&] { manors.On(message); });
    return std::ssize(manors.ManorInfos()) == count + 1;
  }

  static UserManor& Hold(int count) {
    Msg::PbUserInfo user({.ManorUpLimit = count});
    for (int i = 0; i < count; ++i) user.Manors.push_back(Territory(i, 1));
    UserManor& manors = ModelManager::Get<UserManor>();
    manors.InitData(user);
    return manors;
  }

  drive::GameClient m_Client{{.BuildsDrawLists = true}};
  drive::Player m_Player;
  double m_Spent = 0;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 4 && mode == "--callgrind") return Syncs().Run(argv[2], std::atoi(argv[3]), true) ? 0 : 1;
  if (argc == 4 && mode == "--time") {
    Syncs syncs;
    if (!syncs.Run(argv[2], std::atoi(argv[3]), false)) return EXIT_FAILURE;
    std::printf("%s_merge_ms_%s %.3f\n", argv[2], argv[3], syncs.Spent());
    return EXIT_SUCCESS;
  }
  // Each in a process of its own, so that neither finds the other's records in the pools.
  int failed = 0;
  for (const List& list : Lists()) {
    failed |=
        std::system((std::string(argv[0]) + " --time " + list.Name + " " + std::to_string(100 * list.Count)).c_str());
  }
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
