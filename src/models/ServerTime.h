#pragma once

#include <cstdint>

namespace velmora {

// Whole seconds until an instant on the server's clock; 0 once it has passed.
int SecondsUntil(int64_t serverTicks);

// Whole seconds from one instant to another, negative when the second is earlier. Two ticks from a server may lie
// further apart than 64 bits of ticks reach; their seconds never do.
int64_t WholeSecondsBetween(int64_t fromTicks, int64_t toTicks);

// Seconds for a field or a timer that holds an int, stopping at its limits: 68 years and more are as far as it goes.
int ClampSecondsToInt(int64_t seconds);

}  // namespace velmora
