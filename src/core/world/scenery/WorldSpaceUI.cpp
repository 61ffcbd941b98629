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

// What a label's place depends on that all the labels of the same cameras share. Compared bit for bit, which at worst
// places them again for nothing; it has no padding to differ in.
struct SharedView {
  const Camera* Eye = nullptr;
  const Camera* UiEye = nullptr;
  const CanvasScaler* Scaler = nullptr;
  uint64_t EyePlace = 0;
  uint64_t UiEyePlace = 0;
  Vector4 Lens;
  Vector4 UiLens;
  Vector2Int Pixels;
  Vector2Int UiPixels;
  Vector2Int Screen;
  Vector2 Reference;
  float Ratio = 0;
  uint32_t Unused = 0;
};
static_assert(sizeof(SharedView) == 3 * sizeof(void*) + 2 * sizeof(uint64_t) + 2 * sizeof(Vector4) +
                                        3 * sizeof(Vector2Int) + sizeof(Vector2) + sizeof(float) + sizeof(uint32_t));

SharedView ViewOf(const Camera& eye, const Camera& uiEye, const CanvasScaler* scaler) {
  return {&eye,
          &uiEye,
          scaler,
          eye.Object().PlaceCount(),
          uiEye.Object().PlaceCount(),
          LensOf(eye),
          LensOf(uiEye),
          eye.PixelSize(),
          uiEye.PixelSize(),
          Screen::Size(),
          scaler ? scaler->ReferenceResolution : Vector2(),
          WorldSpaceUI::ScaleRatio()};
}

// The shared view that a label was placed under last, with its cameras, and a count that grows each time that a label
// finds it changed or is placed under another.
struct LastView {
  SharedView View;
  Handle<Camera> Eye;
  Handle<Camera> UiEye;
  Handle<CanvasScaler> Scaler;
  uint64_t Count = 0;

  // Worked out afresh from its own cameras, so that a label that was placed under it reads no more than its own
  // record to find that it stands.
  uint64_t Refreshed() {
    const Camera* eye = Eye.Get();
    const Camera* uiEye = UiEye.Get();
    const CanvasScaler* scaler = Scaler.Get();
    if (!eye || !uiEye || scaler != View.Scaler) {
      ++Count;
      return Count;
    }
    Follow(ViewOf(*eye, *uiEye, scaler));
    return Count;
  }
  void Follow(const SharedView& now) {
    if (std::memcmp(&View, &now, sizeof(SharedView)) == 0) return;
    View = now;
    ++Count;
  }
};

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

// Labels of other cameras in between make it grow, and each label is then placed again for nothing.
uint64_t WorldSpaceUI::ViewCount() const {
  LastView& last = AppStatic<LastView>();
  const SharedView now = ViewOf(*m_Camera, *m_UICamera, m_CanvasScaler.Get());
  if (last.View.Eye != now.Eye || last.View.UiEye != now.UiEye || last.View.Scaler != now.Scaler) {
    last.Eye = m_Camera;
    last.UiEye = m_UICamera;
    last.Scaler = m_CanvasScaler;
  }
  last.Follow(now);
  return last.Count;
}

WorldSpaceUI::Seen WorldSpaceUI::Now(uint64_t view) const {
  const SceneObject& widget = Object();
  const SceneObject* parent = widget.ParentPointer();
  return {view, parent, parent ? parent->PlaceCount() : 0, widget.LocalPosition(), widget.LocalScale()};
}

// What the setters change is placed at once, whatever else stands as it was.
void WorldSpaceUI::Place() {
  m_Seen = Seen();
  UpdatePos();
}

void WorldSpaceUI::UpdatePos() {
  // Compared bit for bit, which at worst places it again for nothing. It has no padding to differ in.
  static_assert(sizeof(Seen) == 2 * sizeof(uint64_t) + sizeof(const SceneObject*) + 2 * sizeof(Vector3));
  // Placed under the shared view as it stands, with its own cameras, which only a setter changes.
  const Seen& seen = m_Seen;
  if (seen.View != 0 && seen.View == AppStatic<LastView>().Refreshed()) {
    const Seen now = Now(seen.View);
    if (std::memcmp(&seen, &now, sizeof(Seen)) == 0) return;
  }
  if (!m_Camera || !m_UICamera) return;
  const Seen now = Now(ViewCount());
  if (std::memcmp(&seen, &now, sizeof(Seen)) == 0) return;
  SceneObject& widget = Object();
  const Vector3 onScreen = m_Camera->WorldToScreenPoint(m_WorldPos + m_Size * 0.5f * m_Anchor);
  const Vector3 inWorld = m_UICamera->ScreenToWorldPoint(onScreen);
  const SceneObject* parent = widget.ParentPointer();
  widget.SetLocalPosition({Vector2(parent ? parent->InverseTransformPoint(inWorld) : inWorld), 0});

  if (m_ZoomWithDistance || m_Camera->Orthographic) {
    const float scale = m_Camera->Orthographic ? OrthographicScale() : ScaleRatio();
    widget.SetLocalScale(m_ZoomWithDistance ? scale * DistanceScale() : scale);
  }
  m_Seen = Now(ViewCount());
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
