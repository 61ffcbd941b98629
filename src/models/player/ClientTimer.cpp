#include "models/player/ClientTimer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "engine/scene/Time.h"
#include "messages/Session.h"
#include "models/RequestLayer.h"

namespace velmora {
namespace {

// However the server sets its timers, their reports leave at most kMostTimers / kShortestInterval times a second: an
// interval of 0, below 0 or NaN would otherwise report every frame. The timers run on game time; the reports are
// also counted on unscaled time, kMostTimers at once and kMostReportsPerSecond beyond that, so that nothing that
// speeds the game up speeds them past the rate.
constexpr float kShortestInterval = 2;
constexpr size_t kMostTimers = 8;
constexpr double kMostReportsPerSecond = kMostTimers / kShortestInterval;

float BoundedInterval(float interval) {
  return std::isnan(interval) || interval < kShortestInterval ? kShortestInterval : interval;
}

}  // namespace

// The message's first delay plays no part: the first report comes after one interval.
void ClientTimer::On(const Msg::NsCreateClientTimer& message) {
  const auto running = std::ranges::find(m_Timers, message.Tag, &Running::Tag);
  if (running == m_Timers.end() && m_Timers.size() >= kMostTimers) {
    return Log::Warning("The server's timer '{0}' was refused: {1} are running already.", ForLog(message.Tag),
                        kMostTimers);
  }
  if (running != m_Timers.end()) m_Timers.erase(running);
  m_Timers.push_back({.Tag = message.Tag,
                      .Interval = BoundedInterval(message.Interval),
                      .Repeat = message.Repeat,
                      .SetInFrame = Time::FrameCount()});
  // Every frame; adding it again only starts its wait over.
  GameCore::Timer().AddTask(0, true, m_Ticker);
}

void ClientTimer::OnClear() {
  GameCore::Timer().RemoveTask(m_Ticker);
  m_Timers.clear();
}

// The frame's game time stops at a fraction of a second, so that a stall moves nothing on screen far; these timers
// count the whole time that passed instead, at the game's speed, so that a slow machine's long frames cost no
// reports. A frame longer than the interval brings one report, and the timer keeps its step.
void ClientTimer::Tick() {
  const double passed = double{Time::UnscaledDelta()} * Time::Scale();
  std::vector<std::string> fired;
  for (Running& timer : m_Timers) {
    if (timer.SetInFrame == Time::FrameCount()) continue;
    timer.Elapsed += passed;
    if (!(timer.Interval < timer.Elapsed)) continue;
    timer.Elapsed = std::fmod(timer.Elapsed - timer.Interval, double{timer.Interval});
    fired.push_back(timer.Tag);
  }
  // A one-time timer that has fired leaves room for another.
  std::erase_if(m_Timers, [&fired](const Running& timer) {
    return !timer.Repeat && std::ranges::find(fired, timer.Tag) != fired.end();
  });
  for (const std::string& tag : fired) OnTimer(tag);
}

void ClientTimer::OnTimer(const std::string& tag) {
  Log::Debug("OnTimer {0}!", ForLog(tag));
  const double now = Time::UnscaledNow();
  m_ReportsLeft = std::min<double>(kMostTimers, m_ReportsLeft + (now - m_CountedAt) * kMostReportsPerSecond);
  m_CountedAt = now;
  if (m_ReportsLeft < 1) {
    Log::Warning("The server's timer '{0}' fired beyond {1} reports a second; the report is dropped.", ForLog(tag),
                 kMostReportsPerSecond);
  } else {
    m_ReportsLeft -= 1;
    SendRequest(Msg::NcOnClientTimer({.Tag = tag}));
  }
}

}  // namespace velmora
