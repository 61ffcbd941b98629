/*
 * Draws a sprite as a grid of up to nine quads, so that borders keep their size while the middle
 * stretches. Each axis is cut on its own into four places, and the quads are built from pairs of
 * these cuts under one placement matrix. Setters mark the drawing only when a value really
 * changes. Animation reads and writes go through the same size and picture as ordinary calls.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/Numeric.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"

namespace velmora {
namespace {

// The four cuts across one axis of a sliced sprite, in the object's units and in texture coordinates.
struct Cuts {
  std::array<float, 4> Place;
  std::array<float, 4> Uv;
};

Cuts CutAxis(const Sprite& sprite, int axis, float size, bool sliced) {
  const float pixels = sprite.Size()[axis];
  const float low = sliced ? sprite.Border[axis] : 0;
  const float high = sliced ? sprite.Border[axis + 2] : 0;
  // Borders that do not fit shrink together.
  const float unit = std::min(1 / sprite.PixelsPerUnit, low + high > 0 ? size / (low + high) : 0);
  const float start = -sprite.Pivot[axis] * size;
  const Rect uv = sprite.Uv();
  const auto uvAt = [&](float pixel) { return uv.Min()[axis] + uv.Size()[axis] * pixel / pixels; };
  return {{start, start + low * unit, start + size - high * unit, start + size},
          {uvAt(0), uvAt(low), uvAt(pixels - high), uvAt(pixels)}};
}

}  // namespace

void SpriteRenderer::SetPicture(Ref<Sprite> picture) {
  // The argument has been moved from by now, so the old picture is compared with the member.
  if (std::exchange(m_Picture, std::move(picture)) != m_Picture) MarkDrawing();
}

void SpriteRenderer::SetSize(std::optional<Vector2> size) {
  if (std::exchange(m_Size, size) != size) MarkDrawing();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
  if (m_FlipX == x && m_FlipY == y) return;
  m_FlipX = x;
  m_FlipY = y;
  MarkDrawing();
}

void SpriteRenderer::SetFacesCamera(bool faces) {
  if (std::exchange(m_FacesCamera, faces) != faces) MarkDrawing();
}

Vector2 SpriteRenderer::DrawnSize() const {
  if (m_Size) return *m_Size;
  return m_Picture ? Vector2(m_Picture->Size()) / m_Picture->PixelsPerUnit : Vector2();
}

float SpriteRenderer::BoundingRadius() const {
  // The full diagonal, not half of it, reaches the farthest corner from any pivot inside the
  // sprite.
  return Object().LocalScale().x == 0 ? 0 : glm::length(DrawnSize()) * LargestScale();
}

Matrix4 SpriteRenderer::Placement(const Camera& camera) const {
  if (!m_FacesCamera) return Object().LocalToWorld();
  // The rotation is the camera's plus the object's own roll. Position and scale are still taken
  // from the world, so parents go on moving and sizing the sprite.
  Matrix4 placement = glm::mat4_cast(camera.Object().Rotation() * Euler(0, 0, Object().LocalEulerAngles().z));
  const Vector3 scale = Object().WorldScale();
  placement[0] *= scale.x;
  placement[1] *= scale.y;
  placement[3] = Vector4(Object().Position(), 1);
  return placement;
}

void SpriteRenderer::Submit(DrawList& list, const Camera& camera) {
  if (!m_Picture) return;
  const Matrix4 placement = Placement(camera);
  // Mirrors about the origin, which is the pivot, so a flipped sprite stays in place.
  const Vector3 flip(m_FlipX ? -1 : 1, m_FlipY ? -1 : 1, 1);
  const Cuts across = CutAxis(*m_Picture, 0, DrawnSize().x, m_Size.has_value());
  const Cuts up = CutAxis(*m_Picture, 1, DrawnSize().y, m_Size.has_value());
  const auto corner = [&](int x, int y) {
    const Vector3 local(across.Place[x], up.Place[y], 0);
    return Vertex{TransformPoint(placement, local * flip), {across.Uv[x], up.Uv[y]}, Tint(), VertexParams()};
  };

  const DrawState state = StateFor(m_Picture->GetTexture().Get());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Skips cells without extent. A sprite that is not sliced has only its middle cell left and
      // becomes a single quad.
      if (across.Place[x + 1] <= across.Place[x] || up.Place[y + 1] <= up.Place[y]) continue;
      list.AddQuad(state, {corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
    }
  }
}

bool SpriteRenderer::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property == AnimatedProperty::Size) {
    value = Vector4(DrawnSize(), 0, 0);
  } else if (property == AnimatedProperty::Frame) {
    // A picture that is not among the frames reads as their count, which WriteAnimated clamps to
    // the last frame.
    value = Vector4(static_cast<float>(std::ranges::find(m_Frames, m_Picture) - m_Frames.begin()));
  } else {
    return Renderer::ReadAnimated(property, value);
  }
  return true;
}

bool SpriteRenderer::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property == AnimatedProperty::Size) {
    // Gives the sprite an explicit size, so from here on its borders are sliced.
    SetSize(Vector2(value));
  } else if (property == AnimatedProperty::Frame && !m_Frames.empty()) {
    SetPicture(m_Frames[std::clamp(ToInt(value.x), 0, static_cast<int>(m_Frames.size()) - 1)]);
  } else {
    return Renderer::WriteAnimated(property, value);
  }
  return true;
}

VELMORA_DEFINE_COMPONENT(SpriteRenderer);

}  // namespace velmora
