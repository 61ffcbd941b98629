#pragma once

namespace velmora {

// Hands the engine's lower floors what only its higher ones know: the packages learn the kinds of asset that they
// unpack without knowing them (the materials, the templates, the sounds). The Engine calls it as it is made, and the
// core's root as it is installed; a tool or a test that reads packages without either calls it first. A second call
// changes nothing.
void ComposeEngine();

}  // namespace velmora
