#pragma once

#include <string>

#include "base/Trackable.h"

namespace velmora {

// Base of everything that a package can hold. Assets are shared through Ref.
class Asset : public Trackable {
 public:
  // The full asset name; empty for one made at run time.
  std::string Name;
};

}  // namespace velmora
