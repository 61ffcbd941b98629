#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace velmora {

// A part of a texture.
class Sprite : public Asset {
 public:
  // The area is in pixels from the texture's top-left corner.
  Sprite(Ref<Texture> texture, RectInt area) : m_Texture(std::move(texture)), m_Area(area) {}
  explicit Sprite(const Ref<Texture>& texture) : Sprite(texture, {0, 0, texture->Width(), texture->Height()}) {}

  const Ref<Texture>& GetTexture() const { return m_Texture; }
  Vector2 Size() const { return {m_Area.width, m_Area.height}; }
  // (0, 0) is the bottom-left corner of the texture.
  Rect Uv() const {
    const Vector2 whole(m_Texture->Width(), m_Texture->Height());
    const Vector2 min = Vector2(m_Area.x, m_Texture->Height() - m_Area.Max().y) / whole;
    return Rect::FromMinMax(min, min + Size() / whole);
  }

  // For nine-slicing, in pixels: left, bottom, right, top.
  Vector4 Border;
  Vector2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = 100;

 private:
  Ref<Texture> m_Texture;
  RectInt m_Area;
};

}  // namespace velmora
