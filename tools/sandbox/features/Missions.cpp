// The daily centre's pastimes: the mission, which counts the day's dungeon rooms, and the tour past five ports.
#include "sandbox/features/Missions.h"

#include "data/TableConst.h"
#include "data/rows/DRCityawar.h"
#include "data/rows/DRNpccity.h"
#include "messages/Daily.h"
#include "messages/Session.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kPortsOnATour = 5;
// Today's gift of the mission: one, since its form shows one and the claim pays what the form showed.
constexpr int kGiftItem = 1002;
constexpr int kGiftCount = 5;

int64_t NextMidnight(int64_t now) {
  const DateTime today(now);
  return DateTime(today.Year(), today.Month(), today.Day()).AddDays(1).Ticks();
}

// The client sends its own record of the mission; the sandbox goes by the one it keeps.
NsDailyMission ClaimMissionGift(Player& player, const NcGetDailyMissionGift&) {
  DailyMission& mission = MissionOf(player);
  Require(!mission.Claimed, "Today's gift has been claimed.");
  Require(mission.Progress >= GetIntConst(TableConst::DailyMissionGoal), "The mission is not done.");
  mission.Claimed = true;
  AddItem(player, kGiftItem, kGiftCount);
  return MissionState(player, true);
}

// A run counts the rows that it reached, as its settlement shows them; once the gift is claimed nothing counts.
void CountRooms(Player& player, const RunEnded& run) {
  DailyMission& mission = MissionOf(player);
  if (mission.Claimed || run.Rows < 1) return;
  mission.Progress += run.Rows;
  player.Push(MissionState(player));
}

// The tour sets out from its first port when the player first looks at it.
void FirstOpen(Player& player, const NcDailyTourFirstOpen&) {
  Tour& tour = TourOf(player);
  if (tour.Start != kNotYet || tour.Ports.empty()) return;
  tour.Start = player.Now();
  tour.UseTimes[0] = 0;
  player.Push(TourState(player));
}

}  // namespace VELMORA_UNITY_ID

DailyMission& MissionOf(Player& player) {
  DailyMission& mission = player.State<DailyMission>();
  if (mission.NextRefresh == 0) mission.NextRefresh = NextMidnight(player.Now());
  return mission;
}

NsDailyMission MissionState(Player& player, bool receiveGift) {
  const DailyMission& mission = MissionOf(player);
  return NsDailyMission({.Data = PbDailyMissionData(
                             {.TaskTimes = 1, .TaskState = mission.Claimed ? 1 : 0, .TaskProgress = mission.Progress}),
                         .Gifts = {PbDailyMissionGift({.Id = kGiftItem, .Num = kGiftCount})},
                         .ReceiveGift = receiveGift});
}

void NewDay(Player& player) {
  DailyMission& mission = MissionOf(player);
  mission = {.NextRefresh = NextMidnight(player.Now())};
  player.State<Tour>() = {};
  player.GetRealm().Raise(player, DayTurned{});
  player.Push(NsDailyTimer({.TimerType = EDailyTimerType::DtDailyRefresh}));
  player.Push(MissionState(player));
}

Tour& TourOf(Player& player) {
  Tour& tour = player.State<Tour>();
  if (!tour.Ports.empty()) return tour;
  for (const DRNpccity& port : Rows<DRNpccity>()) {
    if (CountOf(tour.Ports) == kPortsOnATour) break;
    if (FindRow<DRCityawar>(port.Id)) tour.Ports.push_back(port.Id);
  }
  tour.UseTimes.assign(tour.Ports.size(), kNotYet);
  return tour;
}

NsDailyTourCity TourState(Player& player) {
  const Tour& tour = TourOf(player);
  NsDailyTourCity answer({.StartTime = tour.Start, .CompleteTime = tour.Complete});
  for (int i = 0; i < CountOf(tour.Ports); ++i) {
    answer.Citys.push_back(PbDailyTourCity({.Index = i, .CityId = tour.Ports[i], .UseTime = tour.UseTimes[i]}));
  }
  return answer;
}

void RegisterMissions(Realm& realm) {
  realm.On([](Player& player, const NcGetDailyMission&) { return MissionState(player); });
  realm.On(ClaimMissionGift);
  realm.Listen(CountRooms);
  realm.Schedule([](Player& player) { return MissionOf(player).NextRefresh; }, NewDay);
  realm.On([](Player& player, const NcGetDailyTourCity&) { return TourState(player); });
  realm.On(FirstOpen);
}

}  // namespace velmora::sandbox
