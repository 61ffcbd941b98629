#pragma once

namespace velmora {

void RegisterEconomy();

}  // namespace velmora
