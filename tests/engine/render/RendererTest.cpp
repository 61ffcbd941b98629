#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A copy of a renderer that had a material of its own gets one of its own too, so that tinting one of two cloned
// ships leaves the other alone; one that shares a material goes on sharing it.
TEST(RendererTest, ACloneOwnsACopyOfAnOwnMaterialAndSharesASharedOne) {
  const auto ship = SceneObject::Create("ship");
  const auto own = ship->AddComponent<SpriteRenderer>();
  own->OwnMaterial()->SetRenderQueue(3000);
  const auto shared = SceneObject::Create("flag", ship)->AddComponent<SpriteRenderer>();
  const auto fleetFlag = MakeRef<Material>(*own->SharedMaterial());
  shared->SetMaterial(fleetFlag);

  const auto copy = ship->Clone();
  const auto copied = copy->GetComponent<SpriteRenderer>();
  copied->OwnMaterial()->SetRenderQueue(3100);
  EXPECT_EQ(own->SharedMaterial()->RenderQueue(), 3000);
  EXPECT_EQ(copied->SharedMaterial()->RenderQueue(), 3100);
  EXPECT_EQ(copy->Child(0)->GetComponent<SpriteRenderer>()->SharedMaterial(), fleetFlag);
}

// The radius is kept between frames, and follows the vertices when they grow, or change in place and say so.
TEST(RendererTest, AMeshsRadiusFollowsItsVertices) {
  Mesh mesh;
  EXPECT_EQ(mesh.Radius(), 0);
  mesh.Vertices = {{3, 4, 0}, {1, 0, 0}};
  EXPECT_EQ(mesh.Radius(), 5);
  mesh.Vertices.push_back({0, 0, 12});
  EXPECT_EQ(mesh.Radius(), 12);
  mesh.Vertices[2] = {0, 0, 1};
  mesh.ForgetRadius();
  EXPECT_EQ(mesh.Radius(), 5);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
