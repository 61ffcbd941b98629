#pragma once

namespace velmora {

// The tavern and the luck draws.
void RegisterDraw();

}  // namespace velmora
