#pragma once

#include "engine/render/Renderer.h"

namespace velmora {

class Sprite;

// Draws a sprite in its object's XY plane, with the sprite's pivot at the origin.
class SpriteRenderer : public Renderer {
 public:
  VELMORA_COMPONENT(SpriteRenderer)

  Ref<Sprite> Picture;
  // In the object's units. Without it the sprite's pixels per unit decide; with it a sprite with borders is sliced.
  std::optional<Vector2> Size;
  bool FlipX = false;
  bool FlipY = false;
  // Stands upright towards the camera whatever the object's rotation, except for its own roll.
  bool FacesCamera = false;
  // What the animated property Frame chooses from.
  std::vector<Ref<Sprite>> Frames;

  Vector2 DrawnSize() const;

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  void Submit(DrawList& list, const Camera& camera) override;
  float BoundingRadius() const override;
  // From the sprite's plane to the world.
  virtual Matrix4 Placement(const Camera& camera) const;
};

}  // namespace velmora
