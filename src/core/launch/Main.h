#pragma once

#include "engine/scene/Behaviour.h"

namespace velmora {

// The behaviour of the start-up scene that starts the core and drives it.
class Main final : public Behaviour {
 public:
  VELMORA_COMPONENT(Main)

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace velmora
