/*
 * Records where the object has been and draws the record as a ribbon that changes width and color
 * with age. LateUpdate drops old points at the back and adds new ones at the front; Submit turns
 * what is left into pairs of vertices.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/Time.h"

namespace velmora {

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  // Otherwise the ribbon would stretch from the old place to the new one after a pause.
  Clear();
}

void TrailRenderer::LateUpdate() {
  // Marked before old points go, so the update that removes the last of them is marked too.
  if (!m_Points.empty()) MarkDrawing();
  while (!m_Points.empty() && Time::Now() - m_Points.back().Born >= Lifetime) m_Points.pop_back();
  const Vector3 position = Object().Position();
  if (m_Points.empty() || glm::distance(m_Points.front().Position, position) >= Spacing) {
    m_Points.push_front({position, Time::Now()});
  }
}

void TrailRenderer::Submit(DrawList& list, const Camera& camera) {
  // One point gives no direction, and the lifetime is a divisor below.
  if (m_Points.size() < 2 || Lifetime <= 0) return;
  const Vector3 normal = LiesFlat ? kUp : camera.Object().Forward();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;
  for (size_t i = 0; i < m_Points.size(); ++i) {
    // The head follows the object itself between two recorded points.
    const Vector3 position = i == 0 ? Object().Position() : m_Points[i].Position;
    const Vector3 along =
        m_Points[i == 0 ? 0 : i - 1].Position - m_Points[std::min(i + 1, m_Points.size() - 1)].Position;
    const float age = static_cast<float>(Time::Now() - m_Points[i].Born) / Lifetime;
    const Vector3 side = Normalized(glm::cross(along, normal)) * Lerp(StartWidth, EndWidth, age) * 0.5f;
    const Color color = Lerp(StartColor, EndColor, age) * Tint();
    // A cut through the middle of the dot gives the ribbon its soft edges.
    vertices.push_back({position - side, {0, 0.5f}, color, VertexParams()});
    vertices.push_back({position + side, {1, 0.5f}, color, VertexParams()});
    const auto left = static_cast<uint32_t>(2 * i);
    // Two triangles join this pair to the previous one: for i = 1 they are 0, 1, 2 and 2, 1, 3.
    if (i > 0) triangles.insert(triangles.end(), {left - 2, left - 1, left, left, left - 1, left + 1});
  }
  list.AddTriangles(StateFor(SoftDot()->GetTexture().Get()), vertices, triangles);
}

VELMORA_DEFINE_COMPONENT(TrailRenderer);

}  // namespace velmora
