#pragma once

#include <type_traits>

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

// Whether a component of class T has an Update of its own, or one that a class between declares: only those are
// visited in a frame. One whose Update cannot be named from outside, or is found in two bases, counts as one that has.
template <class T>
constexpr bool HasOwnUpdate() {
  if constexpr (requires { &T::Update; }) {
    return !std::is_same_v<decltype(&T::Update), void (ClientCoreComponent::*)()>;
  } else {
    return true;
  }
}

}  // namespace velmora
