#pragma once

#include "base/DateTime.h"

namespace velmora {

// The server's clock as the client sees it, and calendar arithmetic. Times are local ticks of 100 ns.
class ClientCoreTimeHelper {
 public:
  static constexpr int64_t TicksPerSecond = kTicksPerSecond;
  static constexpr int64_t MicroscondsInSecond = kTicksPerSecond;
  static constexpr int64_t MilliscondsInSecond = 1000;
  static constexpr int64_t MicroscondsInMillisconds = kTicksPerMillisecond;

  // The server's clock minus the device's, time zones included.
  static int64_t ServerTimeDiff();
  static void SetTimeDiff(int64_t serverTicks);
  static int64_t ClientTicks() { return Clock::Now().Ticks() + ServerTimeDiff(); }
  static DateTime ClientDateTime() { return DateTime(ClientTicks()); }

  // Unix milliseconds and seconds of the device, without the server's difference.
  static int64_t ClientNow() { return (Clock::UtcNow().Ticks() - kUnixEpochTicks) / kTicksPerMillisecond; }
  static int64_t Now() { return ClientNow(); }
  static int64_t ClientNowSeconds() { return Clock::UtcNow().UnixSeconds(); }

  // In these three, a day begins `seconds` after midnight.
  static int DateDiff(DateTime self, DateTime other, int seconds = 0);
  static bool IsInSameDay(DateTime self, DateTime other, int seconds = 0) {
    return DateDiff(self, other, seconds) == 0;
  }
  // Sunday is day 0.
  static bool IsInSameWeek(DateTime self, DateTime other, int seconds, int firstDay);
  // On a Monday, the one a week later.
  static DateTime GetNextMondayDateTime();

  // Whole seconds, in 64 bits: a span of more than 68 years does not fit an int.
  static int64_t ToSeconds(int64_t ticks) { return ticks / kTicksPerSecond; }
  static int64_t ToTicks(int64_t second) { return second * kTicksPerSecond; }
};

// Between Unix seconds and the device's local time.
namespace Utility::Time {
DateTime ConvertTimestamp(int64_t timestamp);
double ConvertToTimestamp(DateTime value);
}  // namespace Utility::Time

}  // namespace velmora
