#pragma once

#include <cstddef>

namespace velmora {

// The bytes that the program's heap holds at this moment, under the sanitizers too.
size_t HeapInUse();

}  // namespace velmora
