#pragma once

namespace velmora {

// The common dialogs, and the template components of this library.
void RegisterUI();

}  // namespace velmora
