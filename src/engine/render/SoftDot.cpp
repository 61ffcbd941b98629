/*
 * Paints a round white sprite pixel by pixel, with the fade held in its alpha, and hands out the
 * one shared copy.
 */
#include "engine/render/SoftDot.h"

#include "base/AppStatic.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace velmora {
namespace {

constexpr int kSide = 64;

Ref<Sprite> PaintDot() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps pixels 0 to 63 onto -1 to 1, so the rim touches the picture's edges and the corners,
      // at about 1.41, stay clear.
      const float distance = glm::length(Vector2(x, y) / (kSide - 1.0f) * 2.0f - 1.0f);
      const float cover = 1 - glm::smoothstep(0.15f, 1.0f, distance);
      pixels.insert(pixels.end(), {255, 255, 255, static_cast<uint8_t>(cover * 255)});
    }
  }
  return MakeRef<Sprite>(MakeRef<Texture>(kSide, kSide, std::move(pixels)));
}

struct PaintedDot {
  Ref<Sprite> Picture = PaintDot();
};

}  // namespace

const Ref<Sprite>& SoftDot() { return AppStatic<PaintedDot>().Picture; }

}  // namespace velmora
