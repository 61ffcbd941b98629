#pragma once

#include <array>

#include "base/Ref.h"
#include "engine/render/Mesh.h"

namespace velmora {

struct WorldMapUtil {
  // A unit square on the sea, centred on the origin. Vertex colours follow this order of its corners.
  static constexpr std::array<Vector3, 4> kQuadCorners{
      {{-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}};
  static constexpr std::array<Vector2, 4> kQuadUvs{{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};
  static constexpr std::array<uint32_t, 6> kQuadTriangles{0, 2, 1, 1, 2, 3};

  static Ref<Mesh> CreateEmptyMesh() { return MakeRef<Mesh>(); }

  static Ref<Mesh> CreatQuadMesh(float width, float height, bool useUv) {
    const auto mesh = CreateEmptyMesh();
    for (const Vector3& corner : kQuadCorners) mesh->Vertices.push_back(corner * Vector3(width, 0, height));
    mesh->Triangles.assign(kQuadTriangles.begin(), kQuadTriangles.end());
    if (useUv) mesh->Uvs.assign(kQuadUvs.begin(), kQuadUvs.end());
    return mesh;
  }
};

}  // namespace velmora
