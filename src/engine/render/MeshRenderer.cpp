/*
 * Places a mesh's vertices in the world on the processor and adds the same triangles to the list
 * once for its own material and once for each extra one. The setters mark the drawing as changed;
 * a mesh edited in place needs MarkShapeChanged.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Looks.h"

namespace velmora {

void MeshRenderer::SetShape(Ref<Mesh> shape) {
  if (std::exchange(m_Shape, std::move(shape)) != m_Shape) MarkDrawing();
}

// The mesh may be shared, so every list is built afresh.
void MeshRenderer::MarkShapeChanged() const {
  // The mesh notices only a new address or count of its vertices, so after an edit in place its
  // old radius would stay.
  if (m_Shape) m_Shape->ForgetRadius();
  DrawSource::ForgetReaches();
  Looks::Changed();
}

void MeshRenderer::SetExtraMaterials(std::vector<Ref<Material>> materials) {
  m_ExtraMaterials = std::move(materials);
  MarkDrawing();
}

// Much cheaper than placing the vertices of a ship that is out of sight.
float MeshRenderer::BoundingRadius() const { return m_Shape ? m_Shape->Radius() * LargestScale() : 0; }

void MeshRenderer::Submit(DrawList& list, const Camera&) {
  if (!m_Shape) return;
  const Mesh& mesh = *m_Shape;
  const Matrix4& toWorld = Object().LocalToWorld();
  std::vector<Vertex> vertices(mesh.Vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].Position = TransformPoint(toWorld, mesh.Vertices[i]);
    // Uvs or colours may run short: such a vertex keeps the default Uv and takes the tint alone.
    if (i < mesh.Uvs.size()) vertices[i].Uv = mesh.Uvs[i];
    vertices[i].Tint = i < mesh.Colors.size() ? mesh.Colors[i] * Tint() : Tint();
    vertices[i].Params = VertexParams();
  }
  list.AddTriangles(StateFor(nullptr), vertices, mesh.Triangles);
  for (const auto& material : m_ExtraMaterials) {
    if (material) list.AddTriangles(StateFor(nullptr, material.Get()), vertices, mesh.Triangles);
  }
}

VELMORA_DEFINE_COMPONENT(MeshRenderer);

}  // namespace velmora
