#include "models/player/ClientTimer.h"

#include <cmath>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "messages/Session.h"

namespace velmora {
namespace {

// However the server sets its timers, their reports leave at most kMostTimers / kShortestInterval times a second: an
// interval of 0, below 0 or NaN would otherwise report every frame.
constexpr float kShortestInterval = 2;
constexpr size_t kMostTimers = 8;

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
  Log::Warning("OnTimer {0}!", ForLog(tag));
  SendRequest(Msg::NcOnClientTimer({.Tag = tag}));
  // A timer that has run out leaves room for another.
  if (!repeat) m_TimerDic.erase(tag);
}

}  // namespace velmora
