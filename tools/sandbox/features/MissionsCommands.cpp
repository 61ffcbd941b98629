// The day's mission and tour as a journey moves them on.
#include "data/rows/DRCityawar.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Missions.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// mission COUNT: the rooms cleared today.
void SetProgress(Player& player, const Realm::Words& words) {
  MissionOf(player).Progress = Parse<int>(words.at(0));
  player.Push(MissionState(player));
}

// midnight: the daily refresh comes now rather than at its hour.
void Midnight(Player& player, const Realm::Words&) { NewDay(player); }

// The fleet reaches the next port: its gifts, and the tour as it now stands.
void Arrive(Player& player, const Realm::Words&) {
  Tour& tour = TourOf(player);
  Require(tour.Start != kNotYet, "The tour has not set out.");
  const auto next = std::ranges::find(tour.UseTimes, kNotYet);
  Require(next != tour.UseTimes.end(), "The tour is over.");
  const int index = static_cast<int>(next - tour.UseTimes.begin());
  int64_t before = tour.Start;
  for (int i = 0; i < index; ++i) before += tour.UseTimes[i] * kTicksPerSecond;
  *next = (player.Now() - before) / kTicksPerSecond;
  if (index + 1 == CountOf(tour.Ports)) tour.Complete = player.Now();
  for (const auto& gift : Row<DRCityawar>(tour.Ports[index]).cityAwar) {
    if (gift.CityAwarItemID > 0) AddItem(player, gift.CityAwarItemID, gift.CityAwarItemNum);
  }
  player.Push(NsGetDailyTourGiftPerDaySucc({.Succ = 0, .CityId = tour.Ports[index]}));
  player.Push(TourState(player));
}

}  // namespace VELMORA_UNITY_ID

void RegisterMissionsCommands(Realm& realm) {
  realm.Command("mission", SetProgress);
  realm.Command("midnight", Midnight);
  realm.Command("tour-arrive", Arrive);
}

}  // namespace velmora::sandbox
