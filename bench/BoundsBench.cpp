// The lists that the client cuts at the door to what their screen shows: a list from the server of the screen's room
// (N), ten times and a hundred times that, each handled and its screen opened on it (the bookmarks), or handled while
// its screen is open (the day's tour), or handled alone (a king city's ranks, whose screen reads the table's rows, and
// the receivers of its packs, with the alliance's members looked up among them).
//
// `bench_bounds` prints the processor time of each list's handling and opening at N and 100N, each size in a process
// of its own. `bench_bounds --callgrind LIST COUNT` handles and opens only that list at that size and counts
// instructions only meanwhile; run it with `valgrind --tool=callgrind --instr-atstart=no`. scripts/bench compares the
// counts of the sizes.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "ListBench.h"
#include "base/Containers.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcityrank.h"
#include "drive/Player.h"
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

class Bounds : public ListBench {
 public:
  // Each list's N is the most that its screen shows, which the client keeps. A list is made before counting starts;
  // its handling and its screen's opening are what is counted, and each gives whether the model kept what its screen
  // shows, and said once that it cut a longer list.
  static std::span<const NamedList<Bounds>> Lists() {
    static constexpr NamedList<Bounds> lists[] = {{"bookmarks", 30, &Bounds::Bookmarks},
                                                  {"tour", 12, &Bounds::Tour},
                                                  {"ranks", 6, &Bounds::Ranks},
                                                  {"rewards", 5, &Bounds::Rewards}};
    return lists;
  }

 private:
  // The player's bookmarks, as the initial sync lists them, and the list of them opened.
  bool Bookmarks(int count, bool counted) {
    Msg::NsInitMapSigns message;
    for (int i = 0; i < count; ++i) {
      message.Signs.push_back(Msg::PbMapSign({.TagId = 1 + i % 3,
                                              .Name = "Mark " + std::to_string(i),
                                              .Pos = Msg::PbVector2({.X = i % 1000, .Y = i / 1000})}));
    }
    const WarningCount cuts("NsInitMapSigns lists");
    Measure(counted, [&] {
      ModelManager::Get<UserMapSign>().On(message);
      m_Client.Open("MapSignList");
      OpeningFrames();
    });
    const int kept = ModelManager::Get<UserMapSign>().GetMapSignNum();
    return IsCut("bookmarks", count, kept, GetIntConst(TableConst::MaxMapSigns), cuts);
  }

  // The day's tour, listed while its form is open, once the form has the sandbox's own.
  bool Tour(int count, bool counted) {
    m_Client.Open("DailyTour");
    m_Player.WaitOpen("DailyTour");
    m_Player.Advance(1);
    Msg::NsDailyTourCity message({.StartTime = 1, .CompleteTime = -1});
    for (int i = 0; i < count; ++i)
      message.Citys.push_back(Msg::PbDailyTourCity({.Index = i, .CityId = 1 + i % 12, .UseTime = i < 3 ? 60 : -1}));
    const WarningCount cuts("NsDailyTourCity lists");
    Measure(counted, [&] {
      ModelManager::Get<DailyTourModel>().On(message);
      OpeningFrames();
    });
    const int kept = CountOf(ModelManager::Get<DailyTourModel>().TourCtiy());
    return IsCut("ports", count, kept, kTourPorts, cuts);
  }

  // The holders of a king city's ranks, one for each rank from the first: past the table's rows, ranks it has not.
  bool Ranks(int count, bool counted) {
    Msg::NsKingCityRank message({.KingCityId = 1});
    for (int i = 0; i < count; ++i) {
      message.Info.push_back(Msg::PbKingCityRankUserInfo(
          {.RankId = 1 + i, .UserId = 9000 + i, .UserName = "Holder " + std::to_string(i), .LeagueName = "Sea"}));
    }
    const WarningCount cuts("NsKingCityRank names");
    Measure(counted, [&] {
      ModelManager::Get<KingCityModel>().On(message);
      OpeningFrames();
    });
    const int kept = CountOf(ModelManager::Get<KingCityModel>().m_Rank.m_Ranks);
    return IsCut("rank holders", count, kept, CountOf(TableMgr::Rows<DRKingcityrank>()), cuts);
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
    const WarningCount cuts("NsKingCityReward names");
    Measure(counted, [&] {
      KingCityModel& kings = ModelManager::Get<KingCityModel>();
      kings.On(message);
      for (int member = 0; member < kMembers; ++member) rewarded += kings.CheckRewarded(9000 + count - 1 - member);
      OpeningFrames();
    });
    const auto& rewards = ModelManager::Get<KingCityModel>().m_Reward.m_Rewards;
    return rewarded == std::min(count, kMembers) && rewards.size() == 1 &&
           IsCut("receivers", count, CountOf(rewards[0].UserInfos), kPackGives, cuts);
  }

  // Whether a list of `count` kept as much of it as its room holds, with one warning if it was cut and none if not;
  // says what it kept otherwise.
  static bool IsCut(const char* what, int count, int kept, int room, const WarningCount& cuts) {
    const int warnings = count > room ? 1 : 0;
    if (kept == std::min(count, room) && cuts.Count() == warnings) return true;
    std::fprintf(stderr, "A list of %d %s kept %d of the %d it has room for, with %d warnings.\n", count, what, kept,
                 room, cuts.Count());
    return false;
  }
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  return ListBenchMain(argc, argv, Bounds::Lists(), "open", 2, {1, 100});
}
