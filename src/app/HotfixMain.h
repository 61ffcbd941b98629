#pragma once

namespace velmora {

// The game layer's entry, which the client hands the core's `HotfixComponent`: adds the game layer's components to
// `HotfixMain` in the order in which they are updated, registers and starts the features, enters the first procedure
// and checks that every required hook has been filled. Errors are logged, not thrown.
void StartHotfixMain();

}  // namespace velmora
