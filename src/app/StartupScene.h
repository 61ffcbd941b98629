#pragma once

namespace velmora {

// Fills the main scene with what the client expects to find there: the interface's root and camera, the root of the
// view pools, the listener for the device's messages, and `Main`, which starts the core in the first frame.
void CreateStartupScene();

// The picture behind all forms, for the times when there is no scene to look at.
void ShowSplashObject(bool show);

}  // namespace velmora
