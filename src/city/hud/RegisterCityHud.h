#pragma once

namespace velmora {

// The main screen, and the city's answers to the layers below it.
void RegisterCityHud();
// Once the event buses are there.
void StartCityHud();

}  // namespace velmora
