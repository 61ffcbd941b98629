#pragma once

namespace velmora {

// The views that several features share, and the hooks that those above fill in.
void RegisterPanels();

}  // namespace velmora
