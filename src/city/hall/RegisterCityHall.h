#pragma once

namespace velmora {

// The city hall.
void RegisterCityHall();

}  // namespace velmora
