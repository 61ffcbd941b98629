/*
 * Keeps the offset between the server's clock and the device's, and does the calendar arithmetic
 * on days and weeks. SetTimeDiff must have run before the offset means anything; until then it is
 * 0.
 */
#include "core/framework/ClientCoreTimeHelper.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

constexpr int kMonday = 1;

struct ServerClock {
  int64_t Difference = 0;
};

DateTime StartOfWeek(DateTime time, int firstDay) {
  // Adding 7 keeps the remainder from going negative: for a Sunday (0) in a week from Monday (1),
  // (0 - 1 + 7) % 7 = 6 days back.
  return time.Date().AddDays(-((time.DayOfWeek() - firstDay + 7) % 7));
}

}  // namespace

int64_t ClientCoreTimeHelper::ServerTimeDiff() { return AppStatic<ServerClock>().Difference; }

void ClientCoreTimeHelper::SetTimeDiff(int64_t serverTicks) {
  AppStatic<ServerClock>().Difference = serverTicks - Clock::Now().Ticks();
}

int ClientCoreTimeHelper::DateDiff(DateTime self, DateTime other, int seconds) {
  // Counts changes of date, not spans of 24 hours. With seconds = 18000, 04:00 still belongs to
  // the day before.
  return (self.AddSeconds(-seconds).Date() - other.AddSeconds(-seconds).Date()).Days();
}

bool ClientCoreTimeHelper::IsInSameWeek(DateTime self, DateTime other, int seconds, int firstDay) {
  return StartOfWeek(self.AddSeconds(-seconds), firstDay) == StartOfWeek(other.AddSeconds(-seconds), firstDay);
}

DateTime ClientCoreTimeHelper::GetNextMondayDateTime() { return StartOfWeek(Clock::Now(), kMonday).AddDays(7); }

DateTime Utility::Time::ConvertTimestamp(int64_t timestamp) {
  return DateTime::FromUnixSeconds(timestamp).ToLocalTime();
}

double Utility::Time::ConvertToTimestamp(DateTime value) {
  return (value.ToUniversalTime() - DateTime(kUnixEpochTicks)).TotalSeconds();
}

}  // namespace velmora
