#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Looks.h"

namespace velmora {
namespace {

constexpr NameId kArea = "_Area";

Vector4 Row(const Matrix4& m, int index) { return {m[0][index], m[1][index], m[2][index], m[3][index]}; }

bool IsBesideView(const Matrix4& viewProjection, const Vector3& centre, float radius) {
  const Vector4 w = Row(viewProjection, 3);
  for (int axis = 0; axis < 2; ++axis) {
    for (const Vector4& side : {w + Row(viewProjection, axis), w - Row(viewProjection, axis)}) {
      if (glm::dot(side, Vector4(centre, 1)) < -radius * glm::length(Vector3(side))) return true;
    }
  }
  return false;
}

}  // namespace

void Renderer::SetSortingOrder(int order) {
  if (std::exchange(m_SortingOrder, order) != order) Looks::Changed();
}

void Renderer::SetTint(const Color& tint) {
  if (std::exchange(m_Tint, tint) != tint) Looks::Changed();
}

void Renderer::SetAdditive(bool additive) {
  if (std::exchange(m_Additive, additive) != additive) Looks::Changed();
}

void Renderer::SetClip(std::optional<Rect> clip) {
  if (std::exchange(m_Clip, clip) != clip) Looks::Changed();
}

void Renderer::SetMaterial(Ref<Material> material) {
  if (std::exchange(m_Material, std::move(material)) != m_Material) Looks::Changed();
}

Ref<Material> Renderer::OwnMaterial() {
  if (!m_Material || m_Own.Lock() != m_Material) {
    Looks::Changed();
    m_Material = m_Material ? m_Material->Copy() : MakeRef<Material>(Shader::Default());
    m_Own = m_Material;
  }
  return m_Material;
}

void Renderer::Remap(const CloneMap&) {
  if (m_Material && m_Own.Lock() == m_Material) m_Own = m_Material = m_Material->Copy();
}

void Renderer::SetSortingLayer(std::string name) {
  m_SortingLayerValue = SortingLayers::Value(name);
  m_SortingLayer = std::move(name);
  Looks::Changed();
}

void Renderer::Draw(DrawList& list, const Camera* camera) {
  if (!camera || !camera->Sees(Object().Layer()) || m_Tint.a <= 0) return;
  const Vector3 position = Object().Position();
  const float radius = BoundingRadius();
  if (radius == 0 || IsBesideView(list.ViewProjection(), position, radius)) return;

  const float distance = glm::dot(position - camera->Object().Position(), Vector3(camera->Object().LocalToWorld()[2]));
  const int queue = m_Material ? m_Material->RenderQueue() : SortKey::kTransparentQueue;
  list.BeginGroup({m_SortingLayerValue, m_SortingOrder, queue, distance});
  Submit(list, *camera);
}

DrawState Renderer::StateFor(const Texture* texture, const Material* material) const {
  DrawState state{
      .MainTexture = texture, .Paint = material && !material->IsPlain() ? material : nullptr, .Clip = m_Clip};
  if (const auto area = material ? material->FindVector(kArea) : std::nullopt) {
    state.Clip = Rect::FromMinMax({area->x, area->y}, {area->z, area->w});
  }
  return state;
}

float Renderer::LargestScale() const {
  const Matrix4& m = Object().LocalToWorld();
  return std::sqrt(std::max({SqrLength(Vector3(m[0])), SqrLength(Vector3(m[1])), SqrLength(Vector3(m[2]))}));
}

bool Renderer::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property == AnimatedProperty::Color) value = m_Tint.ToVector();
  if (property == AnimatedProperty::Alpha) value = Vector4(m_Tint.a);
  return property == AnimatedProperty::Color || property == AnimatedProperty::Alpha;
}

bool Renderer::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property == AnimatedProperty::Color) SetTint(Color::FromVector(value));
  if (property == AnimatedProperty::Alpha) SetTint(m_Tint.WithAlpha(value.x));
  return property == AnimatedProperty::Color || property == AnimatedProperty::Alpha;
}

}  // namespace velmora
