// The lists that the client cuts at the door to what their screen shows: a list from the server of the screen's room
// (N), ten times and a hundred times that, each handled and its screen opened on it (the bookmarks), or handled while
// its screen is open (the day's tour), or handled alone (a king city's ranks, whose screen reads the table's rows, and
// the receivers of its packs, with the alliance's members looked up among them).
//
// `bench_bounds` prints the processor time of each list's handling and opening at N and 100N, each size in a process
// of its own. `bench_bounds --callgrind LIST COUNT` handles and opens only that list at that size and counts
// instructions only meanwhile; run it with `valgrind --tool=callgrind --instr-atstart=no`. scripts/bench compares the
// counts of the sizes.
#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Containers.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcityrank.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "messages/Daily.h"
#include "messages/KingCity.h"
#include "messages/MapSign.h"
#include "models/ModelManager.h"
#include "models/daily/DailyTourModel.h"
#include "models/world/KingCityModel.h"
#include "models/world/UserMapSign.h"

namespace velmora {
namespace {

// What the day's tour keeps: its form's eleven ports and one more.
constexpr int kTourPorts = 12;
// The members that an alliance's list looks up among the king's receivers, and how often the king's second pack gives.
constexpr int kMembers = 109;
constexpr int kPackGives = 5;
// The frames in which an opening form loads its template and lays out its rows.
constexpr int kOpeningFrames = 10;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct List {
  std::string Name;
  // The most that its screen shows, which the client keeps.
  int Room = 0;
};

const std::vector<List>& Lists() {
  static const std::vector<List> lists = {{"bookmarks", 30}, {"tour", 12}, {"ranks", 6}, {"rewards", 5}};
  return lists;
}

class Bounds {
 public:
  Bounds() : m_Player(m_Client) {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(3);
  }

  // The list is made before counting starts; its handling and its screen's opening are what is counted. Gives
  // whether the model kept what its screen shows.
  bool Run(const std::string& list, int count, bool counted) {
    if (list == "bookmarks") return Bookmarks(count, counted);
    if (list == "tour") return Tour(count, counted);
    if (list == "ranks") return Ranks(count, counted);
    if (list == "rewards") return Rewards(count, counted);
    std::fprintf(stderr, "There is no list '%s'.\n", list.c_str());
    return false;
  }

  double Spent() const { return m_Spent; }

 private:
  void Frames() {
    for (int frame = 0; frame < kOpeningFrames; ++frame) m_Client.GetEngine().Step(drive::Player::kFrameSeconds);
  }

  template <class Work>
  void Measure(bool counted, const Work& work) {
    if (counted) CALLGRIND_START_INSTRUMENTATION;
    const double start = ThreadMilliseconds();
    work();
    m_Spent = ThreadMilliseconds() - start;
    if (counted) CALLGRIND_STOP_INSTRUMENTATION;
  }

  // The player's bookmarks, as the initial sync lists them, and the list of them opened.
  bool Bookmarks(int count, bool counted) {
    Msg::NsInitMapSigns message;
    for (int i = 0; i < count; ++i) {
      message.Signs.push_back(Msg::PbMapSign({.TagId = 1 + i % 3,
                                              .Name = "Mark " + std::to_string(i),
                                              .Pos = Msg::PbVector2({.X = i % 1000, .Y = i / 1000})}));
    }
    Measure(counted, [&] {
      ModelManager::Get<UserMapSign>().On(message);
      m_Client.Open("MapSignList");
      Frames();
    });
    const int kept = ModelManager::Get<UserMapSign>().GetMapSignNum();
    return kept == std::min(count, GetIntConst(TableConst::MaxMapSigns));
  }

  // The day's tour, listed while its form is open, once the form has the sandbox's own.
  bool Tour(int count, bool counted) {
    m_Client.Open("DailyTour");
    m_Player.WaitOpen("DailyTour");
    m_Player.Advance(1);
    Msg::NsDailyTourCity message({.StartTime = 1, .CompleteTime = -1});
    for (int i = 0; i < count; ++i)
      message.Citys.push_back(Msg::PbDailyTourCity({.Index = i, .CityId = 1 + i % 12, .UseTime = i < 3 ? 60 : -1}));
    Measure(counted, [&] {
      ModelManager::Get<DailyTourModel>().On(message);
      Frames();
    });
    const int kept = CountOf(ModelManager::Get<DailyTourModel>().TourCtiy());
    return kept == std::min(count, kTourPorts);
  }

  // The holders of a king city's ranks, one for each rank from the first: past the table's rows, ranks it has not.
  bool Ranks(int count, bool counted) {
    Msg::NsKingCityRank message({.KingCityId = 1});
    for (int i = 0; i < count; ++i) {
      message.Info.push_back(Msg::PbKingCityRankUserInfo(
          {.RankId = 1 + i, .UserId = 9000 + i, .UserName = "Holder " + std::to_string(i), .LeagueName = "Sea"}));
    }
    Measure(counted, [&] {
      ModelManager::Get<KingCityModel>().On(message);
      Frames();
    });
    const int kept = CountOf(ModelManager::Get<KingCityModel>().m_Rank.m_Ranks);
    return kept == std::min(count, CountOf(TableMgr::Rows<DRKingcityrank>()));
  }

  // The receivers of the king's second pack, which gives five, and the alliance's members looked up among them as its
  // list of members does in the king's reward.
  bool Rewards(int count, bool counted) {
    Msg::KingCityRewardInfo pack({.RewardId = 2});
    for (int i = 0; i < count; ++i) {
      pack.UserInfo.push_back(Msg::KingCityRewardUserInfo(
          {.UserId = 9000 + i, .UserName = "Hand " + std::to_string(i), .LeagueName = "Sea"}));
    }
    Msg::NsKingCityReward message({.KingCityId = 1});
    message.Info.push_back(pack);
    int rewarded = 0;
    Measure(counted, [&] {
      KingCityModel& kings = ModelManager::Get<KingCityModel>();
      kings.On(message);
      for (int member = 0; member < kMembers; ++member) rewarded += kings.CheckRewarded(9000 + count - 1 - member);
      Frames();
    });
    const auto& rewards = ModelManager::Get<KingCityModel>().m_Reward.m_Rewards;
    return rewarded == std::min(count, kMembers) && rewards.size() == 1 &&
           CountOf(rewards[0].UserInfos) == std::min(count, kPackGives);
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
  if (argc == 4 && mode == "--callgrind") return Bounds().Run(argv[2], std::atoi(argv[3]), true) ? 0 : 1;
  if (argc == 4 && mode == "--time") {
    Bounds bounds;
    if (!bounds.Run(argv[2], std::atoi(argv[3]), false)) return EXIT_FAILURE;
    std::printf("%s_open_ms_%s %.2f\n", argv[2], argv[3], bounds.Spent());
    return EXIT_SUCCESS;
  }
  // Each in a process of its own, so that neither finds the other's rows in the pools.
  int failed = 0;
  for (const List& list : Lists()) {
    for (const int count : {list.Room, 100 * list.Room}) {
      failed |= std::system((std::string(argv[0]) + " --time " + list.Name + " " + std::to_string(count)).c_str());
    }
  }
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
