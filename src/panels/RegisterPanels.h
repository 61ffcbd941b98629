#pragma once

namespace velmora {

void RegisterPanels();

}  // namespace velmora
