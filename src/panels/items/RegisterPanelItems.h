#pragma once

namespace velmora {

// An item's tip.
void RegisterPanelItems();

}  // namespace velmora
