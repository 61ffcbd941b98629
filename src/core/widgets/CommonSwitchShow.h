#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velmora {

// Shows its objects in turn, one at a time.
class CommonSwitchShow : public Behaviour {
 public:
  VELMORA_COMPONENT(CommonSwitchShow)

  std::vector<Handle<SceneObject>> Objects;
  int SwitchSecond = 0;

  // Shows the next object at once.
  void StartSwitch();
  void StopSwitch();

 protected:
  void Remap(const CloneMap& map) override { map(Objects); }

 private:
  void ShowNext();

  size_t m_Next = 0;
};

}  // namespace velmora
