#pragma once

#include "base/Delegate.h"

namespace velmora {

// The user data of the form InstanceHeroSelect.
struct InstanceHeroSelectParam {
  // The dungeon's entity id.
  int instanceId = 0;
  // Runs once the new run has started.
  Action action;
};

}  // namespace velmora
