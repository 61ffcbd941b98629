#pragma once

namespace velmora {

// Moving the city on the sea.
void RegisterMoveCity();

}  // namespace velmora
