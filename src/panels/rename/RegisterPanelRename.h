#pragma once

namespace velmora {

// Renaming the admiral.
void RegisterPanelRename();

}  // namespace velmora
