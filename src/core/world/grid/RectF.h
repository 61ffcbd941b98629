#pragma once

#include "base/Numeric.h"
#include "engine/scene/Math.h"

namespace velmora {

// A closed rectangle on the sea plane. The second coordinate of each pair is world Z.
struct RectF {
  RectF() = default;
  RectF(Vector2 center, Vector2 size)
      : Center(center), Size(size), Min(center - size * 0.5f), Max(center + size * 0.5f) {}
  RectF(float xMin, float yMin, float xMax, float yMax)
      : Center((xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f),
        Size(xMax - xMin, yMax - yMin),
        Min(xMin, yMin),
        Max(xMax, yMax) {}

  bool Valid() const { return SqrLength(Size) > 0.01f; }

  // Edges that touch overlap.
  bool Overlap(const RectF& other) const {
    return Min.x <= other.Max.x && Min.y <= other.Max.y && Max.x >= other.Min.x && Max.y >= other.Min.y;
  }

  // Moves the position inside and says whether it had to.
  bool Clamp(Vector3& position) const {
    const Vector3 before = position;
    position.x = velmora::Clamp(position.x, Min.x, Max.x);
    position.z = velmora::Clamp(position.z, Min.y, Max.y);
    return position != before;
  }

  Vector2 Center;
  Vector2 Size;
  Vector2 Min;
  Vector2 Max;
};

}  // namespace velmora
