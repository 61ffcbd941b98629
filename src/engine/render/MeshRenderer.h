#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora {

// Draws a mesh with its material, and then again with each extra one.
class MeshRenderer : public Renderer {
 public:
  VELMORA_COMPONENT(MeshRenderer)

  // Shared with clones. It may change in place between frames, followed by MarkShapeChanged.
  const Ref<Mesh>& Shape() const { return m_Shape; }
  void SetShape(Ref<Mesh> shape);
  void MarkShapeChanged() const;
  const std::vector<Ref<Material>>& ExtraMaterials() const { return m_ExtraMaterials; }
  void SetExtraMaterials(std::vector<Ref<Material>> materials);

 protected:
  float BoundingRadius() const override;
  void Submit(DrawList& list, const Camera& camera) override;

 private:
  Ref<Mesh> m_Shape;
  std::vector<Ref<Material>> m_ExtraMaterials;
};

}  // namespace velmora
