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

  FillMethod Fill() const { return m_Fill; }
  void SetFill(FillMethod fill);
  bool KeepAspect() const { return m_KeepAspect; }
  void SetKeepAspect(bool keep);
  bool Tiled() const { return m_Tiled; }
  void SetTiled(bool tiled);
  float BorderScale() const { return m_BorderScale; }
  void SetBorderScale(float scale);
  // Without a sprite it is a rectangle of its colour, or else nothing.
  bool DrawsWithoutSprite() const { return m_DrawsWithoutSprite; }
  void SetDrawsWithoutSprite(bool draws);
  // A background asks for no room of its own.
  bool IsBackground() const { return m_IsBackground; }
  void SetIsBackground(bool background);

  const Ref<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(Ref<Sprite> sprite);
  // One canvas unit for each pixel of the sprite.
  void SetNativeSize();

  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);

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
  FillMethod m_Fill = FillMethod::None;
  bool m_KeepAspect = false;
  bool m_Tiled = false;
  float m_BorderScale = 1;
  bool m_DrawsWithoutSprite = false;
  bool m_IsBackground = false;
};

// Shows a whole texture, such as one that a camera draws into.
class RawImage : public Graphic {
 public:
  VELMORA_COMPONENT(RawImage)

  const Ref<Texture>& MainTexture() const { return m_MainTexture; }
  void SetMainTexture(Ref<Texture> texture);
  const Rect& UvRect() const { return m_UvRect; }
  void SetUvRect(const Rect& uv);

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  Ref<Texture> m_MainTexture;
  Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace velmora
