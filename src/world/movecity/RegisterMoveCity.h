#pragma once

namespace velmora {

// The city's place on the sea and the territories around it: moving the city, and the list of territories.
void RegisterMoveCity();

}  // namespace velmora
