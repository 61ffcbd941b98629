#pragma once

namespace velmora {

// Speeding up a queue with items or gold.
void RegisterSpeedUp();

}  // namespace velmora
