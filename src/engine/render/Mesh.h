#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace velmora {

// Triangles in an object's own space. Uvs and Colors may be empty; both sides of a triangle are drawn.
struct Mesh {
  std::vector<Vector3> Vertices;
  // Three indexes into Vertices for each triangle.
  std::vector<uint32_t> Triangles;
  std::vector<Vector2> Uvs;
  std::vector<Color> Colors;

  // How far the farthest vertex lies from the origin, worked out again when the vertices have moved in memory or
  // changed in number, or after ForgetRadius: a crowded sea asks it of every renderer in every frame.
  float Radius() const {
    if (m_Reach.Vertices != Vertices.data() || m_Reach.Count != Vertices.size()) {
      float farthest = 0;
      for (const Vector3& vertex : Vertices) farthest = std::max(farthest, SqrLength(vertex));
      m_Reach = {Vertices.data(), Vertices.size(), std::sqrt(farthest)};
    }
    return m_Reach.Radius;
  }
  // After the vertices changed in place.
  void ForgetRadius() const { m_Reach = {}; }

 private:
  struct Reach {
    const Vector3* Vertices = nullptr;
    size_t Count = SIZE_MAX;
    float Radius = 0;
  };
  mutable Reach m_Reach;
};

}  // namespace velmora
