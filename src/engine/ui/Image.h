#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velmora {

// Shows a sprite: stretched, nine-sliced if it has borders, tiled, or partly filled. The colour pure red draws it grey.
class Image : public Graphic {
 public:
  VELMORA_COMPONENT(Image)

  // The side that a fill grows from, or the way it turns from the top.
  enum class FillMethod : uint8_t { None, Left, Right, Top, Bottom, Clockwise, CounterClockwise };

  FillMethod Fill = FillMethod::None;
  bool KeepAspect = false;
  bool Tiled = false;
  float BorderScale = 1;
  // Without a sprite it is a rectangle of its colour, or else nothing.
  bool DrawsWithoutSprite = false;
  // A background asks for no room of its own.
  bool IsBackground = false;

  const Ref<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(Ref<Sprite> sprite);
  // One canvas unit for each pixel of the sprite.
  void SetNativeSize();

  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Paint(Painter& painter, const Rect& rect) override;

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 private:
  Rect FilledShare() const;
  void PaintSliced(Painter& painter, const Rect& rect, const Color& color) const;
  void PaintTiled(Painter& painter, const Rect& rect, const Color& color) const;
  void PaintSector(Painter& painter, const Rect& rect, const Rect& uv, const Color& color) const;

  Ref<Sprite> m_Sprite;
  float m_FillAmount = 1;
};

// Shows a whole texture, such as one that a camera draws into.
class RawImage : public Graphic {
 public:
  VELMORA_COMPONENT(RawImage)

  Ref<Texture> MainTexture;
  Rect UvRect{0, 0, 1, 1};

  void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace velmora
