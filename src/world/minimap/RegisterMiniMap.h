#pragma once

namespace velmora {

// The mini-map with its trade routes and liners.
void RegisterMiniMap();
// Opens a liner's form when its fleet is tapped on the sea. Once the game layer's buses run.
void StartMiniMap();

}  // namespace velmora
