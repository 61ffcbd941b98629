#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/Archive.h"

namespace velmora::sandbox {

// The characters that nobody plays: the first veteran's allies. They never log in, and take no home of the rows that
// the players' cities fill.
struct Allies {
  std::vector<int64_t> Ids;
  VELMORA_SAVED(Ids)
};

}  // namespace velmora::sandbox
