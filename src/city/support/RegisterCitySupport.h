#pragma once

namespace velmora {

// The reinforcement and transport rooms of the city.
void RegisterCitySupport();

}  // namespace velmora
