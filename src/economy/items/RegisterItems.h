#pragma once

namespace velmora {

// The bag, the shop and the shown rewards.
void RegisterItems();

}  // namespace velmora
