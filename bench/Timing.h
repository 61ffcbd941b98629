// The clocks that the benches read and how they turn what they measured into a figure. The client is not needed for
// any of it, so a bench of the engine or the data alone includes this and nothing more.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using RealClock = std::chrono::steady_clock;

// Real time since `start`, in milliseconds.
inline double MillisecondsSince(RealClock::time_point start) {
  return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

// Real time since `start` shared among `count` things, in nanoseconds for each.
inline double NanosecondsEachSince(RealClock::time_point start, int count) {
  return std::chrono::duration<double, std::nano>(RealClock::now() - start).count() / count;
}

// What one of the system's clocks reads, in milliseconds.
inline double ClockMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The processor time of this thread, in milliseconds: the client's alone, whatever the sandbox and the machine do.
inline double ThreadMilliseconds() { return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID); }

// The processor time of the whole process, every thread of it, in milliseconds: other programs on the machine do not
// inflate it.
inline double ProcessMilliseconds() { return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }

// The 99th percentile of the times, which it sorts; 0 when there are none.
inline double Percentile99(std::vector<double>& times) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  return times[times.size() * 99 / 100];
}

// The name of a figure measured at `size`: a figure at less than its largest size carries the size, so that a run
// shows how the cost grows.
inline std::string SizedName(std::string_view figure, int size, int largest) {
  return size == largest ? std::string(figure) : std::string(figure) + "_" + std::to_string(size);
}

}  // namespace velmora
