// Our decoding time over that of libprotobuf's generated code. Each side decodes into a fresh message and frees it.
// `bench_messages ours|stock snapshot|area COUNT` only decodes, COUNT times, for counting instructions under callgrind.
// And the log's line of a received area update, as the network writes it: `bench_messages json area COUNT` writes
// only that, COUNT times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "AreaUpdate.h"
#include "messages/Area.h"
#include "messages/Snapshot.h"
#include "schemas/Area.pb.h"
#include "schemas/Snapshot.pb.h"

namespace {

namespace ours = velmora::Msg;
namespace stock = ::Msg;

constexpr int64_t kNow = 638'000'000'000'000'000;
// As the network logs what it receives.
constexpr ours::Packet::JsonLimits kLogged{.Text = 256, .Total = 8192};

// Gives the bytes of a player's snapshot with long lists of many kinds. Our own encoder writes
// them, and both decoders are then given the same bytes.
std::string LargeSnapshot() {
  ours::NsRespondUserInfo snapshot(
      {.Moneys = {9'000'000, 4000, 800'000, 700'000, 600'000, 500'000, 900}, .ServerTicks = kNow});
  ours::PbUserInfo& user = snapshot.UserInfo.Mutable();
  user.UserName = "Admiral of the Southern Sea";
  for (int i = 0; i < 400; ++i) user.SlgProps.push_back(ours::PbSlgprop({.Id = 10000 + i, .Count = i * 7}));
  for (int i = 0; i < 300; ++i) user.UserAttr.push_back(i * 31);
  for (int i = 0; i < 40; ++i)
    user.Soldiers.push_back(ours::PbUserSoldier({.TableId = 101 + i, .Garrison = 20000, .Injuer = i}));
  for (int i = 0; i < 80; ++i) {
    user.Heros.push_back(ours::PbHero(
        {.TableId = 1000 + i, .Level = 40, .Equips = {501, 502, 503}, .AttributesExt = {300, 200, 100}, .Exp = 12000}));
    user.Manors.push_back(
        ours::PbManor({.Pos = ours::PbVector2({.X = 200 + i, .Y = 300}), .OccupyTime = kNow, .ManorLv = 2}));
    // CollegeData is a single message, so the 80 rounds add 80 entries to one list inside it.
    user.CollegeData.Mutable().AddFinishTechList().TechnologyId = 2000 + i;
  }
  for (int i = 0; i < 15; ++i)
    user.Activities.push_back(ours::PbActivityInfo({.ActivityId = 1000 * i, .Data = {1, 2, 3}, .BitSet = {-1, 77}}));
  return snapshot.ToBytes();
}

// The best of many short runs, which a busy machine disturbs least.
template <class Work>
double BestSeconds(Work work) {
  // An hour is longer than any run, so the first run always replaces it.
  std::chrono::duration<double> best = std::chrono::hours(1);
  for (int run = 0; run < 300; ++run) {
    const auto start = std::chrono::steady_clock::now();
    // A run is ten calls, and the time returned is that of all ten. A ratio of two such times
    // needs no division; a caller that wants the time of one call must divide by ten.
    for (int i = 0; i < 10; ++i) work();
    // The clock counts in a duration type of its own, so the type is named for both sides to
    // convert to seconds as a double.
    best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

template <class Ours>
void DecodeOurs(const std::string& bytes) {
  Ours message;
  message.MergeFrom(bytes);
  // Keeps the compiler from dropping a decode whose result nobody reads.
  benchmark::DoNotOptimize(message);
}

template <class Stock>
void DecodeStock(const std::string& bytes) {
  Stock message;
  // A parse that fails may stop early and would make this side look faster than it is, so it ends
  // the program.
  if (!message.ParseFromString(bytes)) std::abort();
  benchmark::DoNotOptimize(message);
}

// Below 1 our decoder is the faster: 2 ms against 4 ms gives 0.50.
template <class Ours, class Stock>
double TimeRatio(const std::string& bytes) {
  const double ourTime = BestSeconds([&] { DecodeOurs<Ours>(bytes); });
  const double stockTime = BestSeconds([&] { DecodeStock<Stock>(bytes); });
  return ourTime / stockTime;
}

void WriteLogLine(const ours::Packet& message) { benchmark::DoNotOptimize(message.ToJson(kLogged)); }

template <class Ours, class Stock>
void DecodeOnly(std::string_view side, const std::string& bytes, int count) {
  // Any side but "ours" decodes with libprotobuf.
  for (int i = 0; i < count; ++i) side == "ours" ? DecodeOurs<Ours>(bytes) : DecodeStock<Stock>(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly three arguments choose the counting mode; with any other number the timings below run.
  if (argc == 4) {
    const std::string_view message = argv[2];
    const int count = std::atoi(argv[3]);
    // This is tested before the message's name, which is then not looked at: the line is always
    // that of the area.
    if (std::string_view(argv[1]) == "json") {
      ours::NsAoiInfo area;
      // The message is decoded from bytes, as a received one is, and only once, so that the loop
      // repeats nothing but the writing of the line.
      area.MergeFrom(velmora::AreaUpdate(60).ToBytes());
      for (int i = 0; i < count; ++i) WriteLogLine(area);
    } else if (message == "snapshot") {
      DecodeOnly<ours::NsRespondUserInfo, stock::NsRespondUserInfo>(argv[1], LargeSnapshot(), count);
    } else {
      DecodeOnly<ours::NsAoiInfo, stock::NsAoiInfo>(argv[1], velmora::AreaUpdate(60).ToBytes(), count);
    }
    return 0;
  }
  const double snapshot = TimeRatio<ours::NsRespondUserInfo, stock::NsRespondUserInfo>(LargeSnapshot());
  const double area = TimeRatio<ours::NsAoiInfo, stock::NsAoiInfo>(velmora::AreaUpdate(60).ToBytes());
  // The larger ratio is the one printed, so a gain on one message can't hide a loss on the other:
  // 0.40 and 0.55 print 0.55.
  std::printf("decode_vs_libprotobuf %.2f\n", std::max(snapshot, area));
  ours::NsAoiInfo update;
  update.MergeFrom(velmora::AreaUpdate(60).ToBytes());
  // From seconds for ten lines to microseconds for one: 0.0005 s gives 500, then 50.0.
  std::printf("area_log_line_us %.1f\n", 1e6 * BestSeconds([&] { WriteLogLine(update); }) / 10);
}
