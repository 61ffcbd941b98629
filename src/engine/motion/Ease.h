#pragma once

#include "base/Enum.h"

namespace velmora {

// After Linear and Step, each curve comes as In, Out and InOut; the code relies on that order.
VELMORA_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
             OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// Maps progress to eased progress. It is exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

}  // namespace velmora
