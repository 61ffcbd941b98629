#pragma once

#include <cstdint>

namespace velmora {

// Whole seconds until an instant on the server's clock; 0 once it has passed.
int SecondsUntil(int64_t serverTicks);

}  // namespace velmora
