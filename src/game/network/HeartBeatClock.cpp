/*
 * Judges each reported server time by its difference from the device's clock, set against the
 * difference now in use. A change of at most a day is taken at once, while a larger one waits in
 * m_Held for the next report to confirm or replace it.
 */
#include "game/network/HeartBeatClock.h"

#include <string>

#include "base/Log.h"
#include "core/framework/ClientCoreTimeHelper.h"

namespace velmora {
namespace {

// The last instant of the year 9999, the calendar's end.
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;

int64_t Distance(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

bool IsDate(int64_t ticks) { return ticks >= 0 && ticks <= kLastTick; }

std::string Shown(int64_t ticks) {
  return IsDate(ticks) ? DateTime(ticks).ToString("yyyy-MM-dd HH:mm:ss") : std::to_string(ticks);
}

}  // namespace

void HeartBeatClock::Report(int64_t serverTicks) {
  // Returns before m_Held is touched, so a leap already waiting can still be confirmed by a later
  // report.
  if (!IsDate(serverTicks)) {
    return Log::Warning("The server's clock reads {0} ticks, which is no date; it is not followed.", serverTicks);
  }
  const int64_t device = Clock::Now().Ticks();
  const int64_t difference = serverTicks - device;
  const int64_t current = ClientCoreTimeHelper::ServerTimeDiff();
  if (Distance(difference, current) <= kLargestStep) {
    m_Held.reset();
    return ClientCoreTimeHelper::SetTimeDiff(serverTicks);
  }
  const bool kept = m_Held && Distance(difference, *m_Held) <= kLargestStep;
  Log::Warning("The server's clock jumped from {0} to {1}; {2}.", Shown(device + current), Shown(serverTicks),
               kept ? "it keeps to it, so it is followed" : "it is followed only if the next heartbeat agrees");
  if (kept) {
    m_Held.reset();
    return ClientCoreTimeHelper::SetTimeDiff(serverTicks);
  }
  // Replaces a leap that was not confirmed: with 3 days held, a report 10 days ahead leaves 10
  // waiting.
  m_Held = difference;
}

}  // namespace velmora
