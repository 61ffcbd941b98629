// The days that a journey moves the sign-in calendar through.
#include "sandbox/Feature.h"
#include "sandbox/features/Daily.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// new-day [DAYS]: the calendar moves on, one day unless told otherwise. The client sees it at its next login.
void NewDays(Player& player, const Realm::Words& words) {
  player.State<Calendar>().DaysAhead += words.empty() ? 1 : Parse<int>(words.at(0));
}

// created DAY: the account was made on that day of the calendar's month.
void CreatedOn(Player& player, const Realm::Words& words) {
  const DateTime today = Today(player);
  player.Info.CreateTick = DateTime(today.Year(), today.Month(), Parse<int>(words.at(0))).Ticks();
}

// day-ends-in SECONDS: the calendar's day ends so many seconds from now, on the clock that the client shares.
void DayEndsIn(Player& player, const Realm::Words& words) {
  Calendar& calendar = player.State<Calendar>();
  calendar.SecondsAhead = 0;
  const int64_t left = NextDayTurn(player) - player.Now();
  calendar.SecondsAhead = (left - Parse<int64_t>(words.at(0)) * kTicksPerSecond) / kTicksPerSecond;
}

}  // namespace VELMORA_UNITY_ID

void RegisterDailyCommands(Realm& realm) {
  realm.Command("new-day", NewDays);
  realm.Command("created", CreatedOn);
  realm.Command("day-ends-in", DayEndsIn);
}

}  // namespace velmora::sandbox
