#include "core/launch/PlatformMessageListener.h"

#include "base/Log.h"
#include "platform/NativeBridge.h"

namespace velmora {

void PlatformMessageListener::OnEnable() {
  WhileEnabled().Listen(NativeBridge::Instance().OnMessage, this, &Self::onMsg);
}

void PlatformMessageListener::onMsg(const std::string& param) {
  // The fields after the name may hold a token.
  const size_t fields = param.find(':');
  Console::Write(Console::Kind::Plain, "onMsg: {0}",
                 fields == std::string::npos ? param : param.substr(0, fields) + ":***");
  EARcvPlatformMsg::Fire(param);
}

VELMORA_DEFINE_COMPONENT(PlatformMessageListener);

}  // namespace velmora
