#pragma once

namespace velmora {

// The mini-map with its trade routes and liners.
void RegisterMiniMap();

}  // namespace velmora
