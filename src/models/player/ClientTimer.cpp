#include "models/player/ClientTimer.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "messages/Session.h"

namespace velmora {

// The message's first delay plays no part: the first report comes after one interval.
void ClientTimer::On(const Msg::NsCreateClientTimer& message) {
  Action& callback = m_TimerDic[message.Tag];
  if (callback) GameCore::Timer().RemoveTask(callback);
  callback = {this, [tag = message.Tag] { OnTimer(tag); }};
  GameCore::Timer().AddTask(message.Interval, message.Repeat, callback);
}

void ClientTimer::OnClear() {
  for (const auto& [tag, callback] : m_TimerDic) GameCore::Timer().RemoveTask(callback);
  m_TimerDic.clear();
}

void ClientTimer::OnTimer(const std::string& tag) {
  Log::Warning("OnTimer {0}!", tag);
  SendRequest(Msg::NcOnClientTimer({.Tag = tag}));
}

}  // namespace velmora
