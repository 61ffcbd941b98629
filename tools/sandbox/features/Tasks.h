#pragma once

#include <set>

#include "sandbox/Archive.h"

namespace velmora::sandbox {

// The tasks claimed and the chapter that the story stands at.
struct Tasks {
  std::set<int> Awarded;
  int Chapter = 1;
  VELMORA_SAVED(Awarded, Chapter)
};

}  // namespace velmora::sandbox
