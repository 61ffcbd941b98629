#pragma once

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
};

}  // namespace velmora
