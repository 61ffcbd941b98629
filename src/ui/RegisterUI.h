#pragma once

namespace velmora {

// The template components of this library; the dialogs register apart.
void RegisterUI();

}  // namespace velmora
