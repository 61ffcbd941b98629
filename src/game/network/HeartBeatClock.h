#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// Follows the server's clock from its heartbeats. A sound server's clock does not leap a day in the half minute
// between two of them, so a leap is logged and held back until the next heartbeat keeps to it: one wild figure
// from a broken server moves no count-down and empties no list, while a clock that was truly set anew is followed
// one heartbeat late.
class HeartBeatClock {
 public:
  static constexpr int64_t kLargestStep = int64_t{24} * 3600 * 10'000'000;  // a day, in ticks

  void Report(int64_t serverTicks);
  // A new connection may lead to another server.
  void Reset() { m_Held.reset(); }

 private:
  // The leap waiting for a second heartbeat, as a difference from the device's clock.
  std::optional<int64_t> m_Held;
};

}  // namespace velmora
