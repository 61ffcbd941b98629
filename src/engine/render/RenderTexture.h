#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace velmora {

// A texture that a camera or a blur draws into. Its picture exists only on the graphics device.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}
};

}  // namespace velmora
