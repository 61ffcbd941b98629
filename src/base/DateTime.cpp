/*
 * Turns tick counts into calendar fields and text and back, and keeps the clock that the
 * application reads. Calendar work goes through std::chrono after ticks are clamped to the
 * supported years, while zone offsets come from the C library. The clock's state is one AppStatic
 * behind a mutex, so ResetAppStatics also undoes a freeze or an advance.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

#include "base/AppStatic.h"
#include "base/Format.h"

namespace velmora {
namespace {

// The last tick of the year 9999.
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
// 719162 days, the distance between the day count of DateTime, which starts with the year 1, and
// that of std::chrono, which starts in 1970.
constexpr int64_t kDaysBeforeUnixEpoch = kUnixEpochTicks / kTicksPerDay;

int64_t WithinCalendar(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, kLastTick); }

std::chrono::year_month_day CalendarDate(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(WithinCalendar(ticks) / kTicksPerDay - kDaysBeforeUnixEpoch));
}

// The offset in force at that very instant, daylight saving included, or zero if the C library
// cannot convert it.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0);
}

// The field that a run of `width` pattern letters stands for.
std::optional<int64_t> Field(DateTime time, char letter, size_t width) {
  switch (letter) {
    case 'y': return width <= 2 ? time.Year() % 100 : time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return (time.Hour() + 11) % 12 + 1;
    case 'm': return time.Minute();
    case 's': return time.Second();
    case 'f': {
      int64_t fraction = time.TimeOfDay().Ticks() % kTicksPerSecond;
      // Cuts the seven digits of a tick fraction without rounding: with "fff", 1234567 becomes
      // 123.
      for (size_t digits = 7; digits > width; --digits) fraction /= 10;
      return fraction;
    }
    default: return std::nullopt;
  }
}

// A creeping clock changes `crept` when it is read, so even UtcNow needs the mutex.
struct ClockState {
  std::mutex mutex;
  bool frozen = false;
  bool creeps = false;
  // The time set by hand while frozen, else the distance from the system's clock.
  int64_t ticks = 0;
  // The ticks a creeping clock has moved on by its readings since it was last set.
  int64_t crept = 0;
};

}  // namespace

std::string TimeSpan::ToString() const {
  // The sign is written once and each field made positive, since division leaves every non-zero
  // field of a negative span negative: -90 seconds gives "-00:01:30".
  std::string text = m_Ticks < 0 ? "-" : "";
  if (Days() != 0) text += Format("{0}.", std::abs(Days()));
  text += Format("{0:D2}:{1:D2}:{2:D2}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const int64_t fraction = m_Ticks % kTicksPerSecond) text += Format(".{0:D7}", std::abs(fraction));
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  // The time of day is added unchecked, so hour 24 lands on the next midnight. TryParse checks the
  // ranges before it calls this.
  m_Ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * kTicksPerDay + hour * kTicksPerHour +
            minute * kTicksPerMinute + second * kTicksPerSecond;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const int fields = std::sscanf(std::string(text).c_str(), "%4d%*[-/.]%2d%*[-/.]%2d%*[ T]%2d:%2d:%2d", &year, &month,
                                 &day, &hour, &minute, &second);
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // Three fields are a date alone, five or six add a time. Four would be an hour without minutes,
  // as in "2021-03-05 15", and are refused.
  const bool valid = fields >= 3 && fields != 4 && year >= 1 && within(month, 1, 12) &&
                     within(day, 1, DaysInMonth(year, month)) && within(hour, 0, 23) && within(minute, 0, 59) &&
                     within(second, 0, 59);
  return valid ? std::optional(DateTime(year, month, day, hour, minute, second)) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
  // A month outside 1 to 12 counts as the nearest valid one.
  const auto lastDay = std::chrono::year(year) / std::clamp(month, 1, 12) / std::chrono::last;
  return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(m_Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).day())); }

// The year 1 began on a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((WithinCalendar(m_Ticks) / kTicksPerDay + 1) % 7); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(WithinCalendar(m_Ticks) % kTicksPerDay); }

DateTime DateTime::ToLocalTime() const { return *this + ZoneOffset(*this); }
// The offset depends on the UTC instant, which is not known yet. The inner call estimates it by
// reading the local time as UTC, and the outer one looks the offset up at that estimate, which
// matters near a daylight saving change. At +2 hours, 12:00 gives 10:00 both times.
DateTime DateTime::ToUniversalTime() const { return *this - ZoneOffset(*this - ZoneOffset(*this)); }

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern == "G") pattern = kGeneralPattern;
  if (pattern == "d") pattern = kShortDatePattern;
  std::string text;
  while (!pattern.empty()) {
    const size_t width = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    if (const auto field = Field(*this, pattern[0], width)) {
      const std::string digits = std::to_string(*field);
      // Pads to the run's width but never cuts: "M" prints December as "12", "MM" prints March as
      // "03". The min keeps the unsigned subtraction from wrapping.
      text.append(width - std::min(width, digits.size()), '0').append(digits);
    } else {
      text += pattern.substr(0, width);
    }
    pattern.remove_prefix(width);
  }
  return text;
}

DateTime Clock::UtcNow() {
  ClockState& state = AppStatic<ClockState>();
  const std::scoped_lock lock(state.mutex);
  // The increment follows the read, so a clock frozen at tick 1000 reads 1000, 1001, 1002.
  if (state.frozen) return DateTime(state.ticks + (state.creeps ? state.crept++ : 0));
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(kUnixEpochTicks + sinceEpoch.count() + state.ticks);
}

void Clock::Freeze(DateTime utcNow, Reading reading) {
  ClockState& state = AppStatic<ClockState>();
  const std::scoped_lock lock(state.mutex);
  state.ticks = utcNow.Ticks();
  state.crept = 0;
  state.creeps = reading == Reading::Creeps;
  state.frozen = true;
}

void Clock::StandStill() {
  ClockState& state = AppStatic<ClockState>();
  const std::scoped_lock lock(state.mutex);
  // On a running clock `ticks` is an offset, and there is nothing to hold still.
  if (!state.frozen) return;
  // After the readings 1000, 1001 and 1002 the clock stands at 1003.
  state.ticks += std::exchange(state.crept, 0);
  state.creeps = false;
}

bool Clock::IsFrozen() {
  ClockState& state = AppStatic<ClockState>();
  const std::scoped_lock lock(state.mutex);
  return state.frozen;
}

// A move forward takes up the ticks crept, so that the clock reads the time set by hand again and never goes back; a
// move back goes back from the last reading.
void Clock::Advance(TimeSpan span) {
  ClockState& state = AppStatic<ClockState>();
  const std::scoped_lock lock(state.mutex);
  state.ticks += span.Ticks();
  // Frozen at 1000 with 3 ticks crept, a move by 10 reads 1010 next, a move by 2 reads 1003, and a
  // move by -10 reads 993.
  if (span.Ticks() > 0) state.crept = std::max<int64_t>(state.crept - span.Ticks(), 0);
}

}  // namespace velmora
