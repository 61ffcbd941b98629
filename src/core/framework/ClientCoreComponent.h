#pragma once

#include "base/Trackable.h"

namespace velmora {

// A service of the core or of the game layer. Components are set up, initialised and updated in the order in which
// they were added. A destructor must not reach for other services, which may be gone.
class ClientCoreComponent : public virtual Trackable {
 public:
  // Every built-in component is set up before the first is initialised.
  virtual void Setup() {}
  virtual void Init() {}
  virtual void Update() {}
  virtual void Shutdown() {}
};

}  // namespace velmora
