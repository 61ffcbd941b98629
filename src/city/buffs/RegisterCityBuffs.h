#pragma once

namespace velmora {

// The bonuses that hold in the port.
void RegisterCityBuffs();

}  // namespace velmora
