#pragma once

#include <cstdint>

#include "messages/Forward.h"

namespace velmora {

// The last minutes of a building or a research cost nothing to skip.
bool IsFreeToFinish(int secondsLeft);
// Uses the bag's free-time item on a queue. Without one it does nothing.
void FinishForFree(Msg::ESpeedUpTypeEnum type, int64_t marchId);

}  // namespace velmora
