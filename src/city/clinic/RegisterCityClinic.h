#pragma once

namespace velmora {

// The clinic, and its queue in the city's queue panel.
void RegisterCityClinic();

}  // namespace velmora
