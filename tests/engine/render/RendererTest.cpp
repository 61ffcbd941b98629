#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
