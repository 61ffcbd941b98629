#pragma once

#include "base/Trackable.h"

namespace velmora {

// The game's wrapper around one of the device's SDKs.
class SDKBase : public Trackable {
 public:
  virtual void Init() {}
  virtual void Clear() {}
  virtual void Destory() {}
};

}  // namespace velmora
