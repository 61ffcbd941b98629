#pragma once

namespace velmora {

// Buying what a task lacks on the spot.
void RegisterQuickBuy();

}  // namespace velmora
