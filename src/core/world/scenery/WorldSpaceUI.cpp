#include "core/world/scenery/WorldSpaceUI.h"

#include <cstring>

#include "base/AppStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

struct WidgetScale {
  float Ratio = 1;
};

Vector4 LensOf(const Camera& camera) {
  return {camera.Orthographic ? 1 : 0, camera.OrthographicSize, camera.FieldOfView, 0};
}

}  // namespace

float& WorldSpaceUI::ScaleRatio() { return AppStatic<WidgetScale>().Ratio; }

void WorldSpaceUI::SetWorldPos(const Vector3& position, bool zoomWithDistance) {
  m_WorldPos = position;
  m_ZoomWithDistance = zoomWithDistance;
  Place();
}

void WorldSpaceUI::SetAnchor(const Vector3& anchor) {
  m_Anchor = anchor;
  Place();
}

void WorldSpaceUI::SetSize(const Vector3& size) {
  m_Size = size;
  Place();
}

void WorldSpaceUI::SetCamera(Handle<Camera> worldCamera, Handle<Camera> uiCamera, Handle<CanvasScaler> uiScaler) {
  m_Camera = std::move(worldCamera);
  m_UICamera = std::move(uiCamera);
  m_CanvasScaler = std::move(uiScaler);
  if (m_Camera) m_OriOrthSize = m_Camera->OrthographicSize;
  Place();
}

WorldSpaceUI::Seen WorldSpaceUI::Now() const {
  const SceneObject& widget = Object();
  const SceneObject* parent = widget.ParentPointer();
  return {m_Camera->Object().PlaceCount(),
          m_UICamera->Object().PlaceCount(),
          parent,
          parent ? parent->PlaceCount() : 0,
          LensOf(*m_Camera),
          LensOf(*m_UICamera),
          m_Camera->PixelSize(),
          m_UICamera->PixelSize(),
          Screen::Size(),
          m_CanvasScaler ? m_CanvasScaler->ReferenceResolution : Vector2(),
          ScaleRatio(),
          widget.LocalPosition(),
          widget.LocalScale()};
}

// What the setters change is placed at once, whatever else stands as it was.
void WorldSpaceUI::Place() {
  m_Seen.reset();
  UpdatePos();
}

void WorldSpaceUI::UpdatePos() {
  if (!m_Camera || !m_UICamera) return;
  // Compared bit for bit, which at worst places it again for nothing. It has no padding to differ in.
  static_assert(sizeof(Seen) == 3 * sizeof(uint64_t) + sizeof(const SceneObject*) + 2 * sizeof(Vector4) +
                                    3 * sizeof(Vector2Int) + sizeof(Vector2) + sizeof(float) + 2 * sizeof(Vector3) +
                                    sizeof(uint32_t));
  const Seen now = Now();
  if (m_Seen && std::memcmp(&*m_Seen, &now, sizeof(Seen)) == 0) return;
  SceneObject& widget = Object();
  const Vector3 onScreen = m_Camera->WorldToScreenPoint(m_WorldPos + m_Size * 0.5f * m_Anchor);
  const Vector3 inWorld = m_UICamera->ScreenToWorldPoint(onScreen);
  const SceneObject* parent = widget.ParentPointer();
  widget.SetLocalPosition({Vector2(parent ? parent->InverseTransformPoint(inWorld) : inWorld), 0});

  if (m_ZoomWithDistance || m_Camera->Orthographic) {
    const float scale = m_Camera->Orthographic ? OrthographicScale() : ScaleRatio();
    widget.SetLocalScale(m_ZoomWithDistance ? scale * DistanceScale() : scale);
  }
  m_Seen = Now();
}

// On a narrow screen the canvas shrinks and the world does not, so the widget makes up the difference.
float WorldSpaceUI::OrthographicScale() const {
  const float zoom = m_OriOrthSize / m_Camera->OrthographicSize;
  if (!m_CanvasScaler) return zoom;
  const float referenceAspect = m_CanvasScaler->ReferenceResolution.x / m_CanvasScaler->ReferenceResolution.y;
  return Screen::Aspect() < referenceAspect ? zoom * referenceAspect / Screen::Aspect() : zoom;
}

float WorldSpaceUI::DistanceScale() const {
  const Ray sight{m_Camera->Object().Position(), m_Camera->Object().Forward()};
  const auto toCentre = Plane().Raycast(sight);
  const float toPoint = glm::distance(m_WorldPos, sight.Origin);
  return toCentre && toPoint > 0 ? *toCentre / toPoint : 1;
}

VELMORA_DEFINE_COMPONENT(WorldSpaceUI);

}  // namespace velmora
