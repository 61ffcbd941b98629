#pragma once

namespace velmora {

// Lets templates name the behaviours of this folder.
void RegisterEffectComponents();

}  // namespace velmora
