#include "models/player/ClientTimer.h"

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
  const auto running = m_TimerDic.find(message.Tag);
  if (running == m_TimerDic.end() && m_TimerDic.size() >= kMostTimers) {
    return Log::Warning("The server's timer '{0}' was refused: {1} are running already.", ForLog(message.Tag),
                        kMostTimers);
  }
  Action& callback = m_TimerDic[message.Tag];
  if (callback) GameCore::Timer().RemoveTask(callback);
  callback = {this, [this, tag = message.Tag, repeat = message.Repeat] { OnTimer(tag, repeat); }};
  GameCore::Timer().AddTask(BoundedInterval(message.Interval), message.Repeat, callback);
}

void ClientTimer::OnClear() {
  for (const auto& [tag, callback] : m_TimerDic) GameCore::Timer().RemoveTask(callback);
  m_TimerDic.clear();
}

void ClientTimer::OnTimer(std::string tag, bool repeat) {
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
  // A timer that has run out leaves room for another.
  if (!repeat) m_TimerDic.erase(tag);
}

}  // namespace velmora
