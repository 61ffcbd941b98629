#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Numeric.h"

namespace velmora {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// A duration in ticks of 100 ns.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

  // These round to a whole millisecond.
  static constexpr TimeSpan FromMilliseconds(double milliseconds) {
    return TimeSpan(ToLong(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)) * kTicksPerMillisecond);
  }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t Ticks() const { return m_Ticks; }

  // The fields of "d.hh:mm:ss.fff".
  constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  int64_t m_Ticks = 0;
};

// An instant in ticks of 100 ns since the start of the year 1. It does not know its time zone. The calendar fields of
// an instant outside the years 1 to 9999 are those of the nearest one inside.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : m_Ticks(ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond);
  }
  // Reads "2021-03-05", with "/" or "." as well, and an optional "15:52" or "15:52:09" after a blank or a "T".
  static std::optional<DateTime> TryParse(std::string_view text);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return m_Ticks; }
  constexpr int64_t UnixSeconds() const { return (m_Ticks - kUnixEpochTicks) / kTicksPerSecond; }

  int Year() const;
  int Month() const;
  int Day() const;
  // Sunday is 0.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const;
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // Between UTC and the device's time zone.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Runs of y, M, d, H, h, m, s and f stand for fields; everything else is copied. The single letters "G" (date and
  // time) and "d" (the date alone) stand for fixed patterns, the same on every device whatever its language.
  std::string ToString(std::string_view pattern = kGeneralPattern) const;

  static constexpr std::string_view kGeneralPattern = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view kShortDatePattern = "yyyy-MM-dd";

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }

 private:
  int64_t m_Ticks = 0;
};

// The device's clock: the only source of the date and time. Tests and journeys freeze it and move it by hand.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }

  // How a frozen clock reads between two moves by hand.
  enum class Reading {
    // Like a device's: each reading is a tick (100 ns) later than the last, so that two readings never agree. The
    // next move by hand takes up the ticks crept, and the time set by hand holds again.
    Creeps,
    // Every reading agrees until the next move, for a check that compares an instant it set with one it reads.
    StandsStill,
  };

  // From now on the clock moves only through Advance and as `reading` says. The first reading is `utcNow` itself.
  static void Freeze(DateTime utcNow, Reading reading = Reading::Creeps);
  // Keeps a frozen clock where its next reading would be and makes it stand still.
  static void StandStill();
  static bool IsFrozen();
  // A running clock jumps ahead and keeps running. A frozen one moves by `span`, which the ticks crept since the last
  // move are part of.
  static void Advance(TimeSpan span);
};

}  // namespace velmora
