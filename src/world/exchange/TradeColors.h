#pragma once

#include "engine/scene/Math.h"

namespace velmora {

// How the trade screens colour a gain (or an even trade) and a loss.
inline constexpr Color kTradeGainColor{0.2f, 0.65f, 0.2f, 1};
inline constexpr Color kTradeLossColor{0.71f, 0.17f, 0.18f, 1};

}  // namespace velmora
