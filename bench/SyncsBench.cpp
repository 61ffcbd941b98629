// The lists that the server sends whole or in part and that the client merges into what it holds: the alliance's
// rallies, synced again while the same rallies are held, and the player's territories, updated all at once or added
// to one by one. Each is handled at a big alliance's or a captain's count (N), ten times and a hundred times that.
//
// `bench_syncs` prints the processor time of each merge at 100N, each in a process of its own. `bench_syncs
// --callgrind LIST COUNT` merges only that list at that size and counts instructions only meanwhile; run it with
// `valgrind --tool=callgrind --instr-atstart=no`. scripts/bench compares the counts of the sizes.
#include <span>
#include <vector>

#include "ListBench.h"
#include "messages/Legion.h"
#include "messages/Manor.h"
#include "messages/Snapshot.h"
#include "models/ModelManager.h"
#include "models/league/LegionModel.h"
#include "models/world/UserManor.h"

namespace velmora {
namespace {

Msg::PbManor Territory(int i, int level) {
  return Msg::PbManor({.Pos = Msg::PbVector2({.X = i % 1000, .Y = i / 1000}),
                       .State = Msg::EManorState::MsOccupy,
                       .OccupyTime = i,
                       .ManorLv = level});
}

class Syncs : public ListBench {
 public:
  // N of each: the rallies of a big alliance, and the territories that a captain may hold. What is held and the
  // message are made before counting starts; the model's handling is what is counted, and each gives whether the
  // model holds what the message leaves.
  static std::span<const NamedList<Syncs>> Lists() {
    static constexpr NamedList<Syncs> lists[] = {{"rallies", 100, &Syncs::Rallies},
                                                 {"territories", 50, &Syncs::Territories},
                                                 {"territory_add", 50, &Syncs::OneTerritory}};
    return lists;
  }

 private:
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
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  return ListBenchMain(argc, argv, Syncs::Lists(), "merge", 3, {100});
}
