#pragma once

#include <string>

#include "base/Trackable.h"
#include "core/framework/GameEventArgs.h"

namespace velmora {

class SceneObject;

// Puts an object into a group of the interface by the group's name, on the core's bus: the forms' manager, far above,
// owns the groups.
struct EAAddToUIGroup : GameEventArgs<EAAddToUIGroup> {
  std::string UIGroupName;
  Handle<SceneObject> Trans;
  bool WorldPositionStays = false;
};

}  // namespace velmora
