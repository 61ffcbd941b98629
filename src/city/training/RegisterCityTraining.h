#pragma once

namespace velmora {

// The barracks, and their queue in the city's queue panel.
void RegisterCityTraining();

}  // namespace velmora
