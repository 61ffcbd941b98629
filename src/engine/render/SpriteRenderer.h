#pragma once

#include "engine/render/Renderer.h"

namespace velmora {

class Sprite;

// Draws a sprite in its object's XY plane, with the sprite's pivot at the origin.
class SpriteRenderer : public Renderer {
 public:
  VELMORA_COMPONENT(SpriteRenderer)

  const Ref<Sprite>& Picture() const { return m_Picture; }
  void SetPicture(Ref<Sprite> picture);
  // In the object's units. Without it the sprite's pixels per unit decide; with it a sprite with borders is sliced.
  const std::optional<Vector2>& Size() const { return m_Size; }
  void SetSize(std::optional<Vector2> size);
  bool FlipX() const { return m_FlipX; }
  bool FlipY() const { return m_FlipY; }
  void SetFlip(bool x, bool y);
  // Stands upright towards the camera whatever the object's rotation, except for its own roll.
  bool FacesCamera() const { return m_FacesCamera; }
  void SetFacesCamera(bool faces);
  // What the animated property Frame chooses from.
  const std::vector<Ref<Sprite>>& Frames() const { return m_Frames; }
  void SetFrames(std::vector<Ref<Sprite>> frames) { m_Frames = std::move(frames); }

  Vector2 DrawnSize() const;

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  void Submit(DrawList& list, const Camera& camera) override;
  float BoundingRadius() const override;
  // From the sprite's plane to the world.
  virtual Matrix4 Placement(const Camera& camera) const;

 private:
  Ref<Sprite> m_Picture;
  std::optional<Vector2> m_Size;
  bool m_FlipX = false;
  bool m_FlipY = false;
  bool m_FacesCamera = false;
  std::vector<Ref<Sprite>> m_Frames;
};

}  // namespace velmora
