#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

// Draws a mesh with its material, and then again with each extra one.
class MeshRenderer : public Renderer {
 public:
  VELMORA_COMPONENT(MeshRenderer)

  // Shared with clones, and free to change between frames.
  Ref<Mesh> Shape;
  std::vector<Ref<Material>> ExtraMaterials;

 protected:
  float BoundingRadius() const override;
  void Submit(DrawList& list, const Camera& camera) override;
};

}  // namespace velmora
