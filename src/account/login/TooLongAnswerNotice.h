#pragma once

#include <cstdint>

#include "base/Delegate.h"

namespace velmora {

// Says, over the screen that waited for it, that the server's answer of this length was too long to take, and offers
// `back`, the way back from that screen, or to stay.
void TellTooLongAnswer(int32_t length, const Action& back);

}  // namespace velmora
