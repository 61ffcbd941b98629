#pragma once

namespace velmora {

// Fills the main scene with what the client expects to find there: the interface's root and camera, the root of the
// view pools, the listener for the device's messages, and `Main`, which starts the core in the first frame.
void CreateStartupScene();

}  // namespace velmora
