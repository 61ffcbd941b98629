#pragma once

#include <string>

#include "core/framework/GameEventArgs.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

// Turns the texts that the device posts to the game into events of the core bus.
class PlatformMessageListener final : public Behaviour {
 public:
  VELMORA_COMPONENT(PlatformMessageListener)

  struct EARcvPlatformMsg : GameEventArgs<EARcvPlatformMsg> {
    std::string param;
  };

  void onMsg(const std::string& param);

 protected:
  void OnEnable() override;
};

}  // namespace velmora
