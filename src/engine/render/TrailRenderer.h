#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace velmora {

// A soft ribbon along the way that its object has just come.
class TrailRenderer : public Renderer {
 public:
  VELMORA_COMPONENT(TrailRenderer)

  // The seconds for which a point stays. Widths and the spacing are in world units.
  float Lifetime = 0.4f;
  float StartWidth = 0.2f;
  float EndWidth = 0;
  float Spacing = 0.05f;
  Color StartColor = Color::White();
  Color EndColor = Color::White().WithAlpha(0);
  // Lies in the XZ plane, like a wake, instead of facing the camera.
  bool LiesFlat = false;

  void Clear() { m_Points.clear(); }

 protected:
  void OnDisable() override;
  void LateUpdate() override;
  void Submit(DrawList& list, const Camera& camera) override;

 private:
  struct Point {
    Vector3 Position;
    double Born = 0;
  };

  // Newest first.
  std::deque<Point> m_Points;
};

}  // namespace velmora
