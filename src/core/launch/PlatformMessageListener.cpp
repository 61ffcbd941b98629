#include "core/launch/PlatformMessageListener.h"

#include "base/Log.h"
#include "platform/NativeBridge.h"

namespace velmora {

void PlatformMessageListener::OnEnable() {
  WhileEnabled().Listen(NativeBridge::Instance().OnMessage, this, &Self::onMsg);
}

void PlatformMessageListener::onMsg(const std::string& param) {
  Console::Write(Console::Kind::Plain, "onMsg: " + param);
  EARcvPlatformMsg::Fire(param);
}

}  // namespace velmora
