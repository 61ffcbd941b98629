#pragma once

namespace velmora {

// Hands GameCore the core's composition: its components, what they take from the built-in data, and the launch; the
// model manager the list of the core's models; and the engine below it its own (ComposeEngine). Called before
// GameCore::Init, or before GameCore::InitBuiltinComponents where nothing is to be launched.
void InstallCoreRoot();

}  // namespace velmora
