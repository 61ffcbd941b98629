#pragma once

namespace velmora {

// The common dialogs: confirm, prompt, input, the general dialog and the wait sign.
void RegisterDialogs();

}  // namespace velmora
