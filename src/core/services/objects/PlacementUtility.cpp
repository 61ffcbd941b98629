/*
 * Converts between a rectangle's anchored position and screen points, and moves a rectangle along
 * a path. SwitchToRectTransform chains the two conversions: the centre of one rectangle becomes a
 * screen point, which becomes an anchored position for the other. The conversions only compute;
 * the caller assigns the result.
 */
#include "core/services/objects/PlacementUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velmora::Utility {
namespace {

// May give null, when neither the caller nor the canvas has a camera.
const Camera* CameraFor(const RectTransform& rect, const Handle<Camera>& camera) {
  return camera ? camera.Get() : Canvas::CameraOf(rect.Object());
}

Vector3 WorldCentre(RectTransform& rect) {
  const Vector2 centre = rect.LocalRect().Center();
  return rect.Object().TransformPoint({centre, 0});
}

}  // namespace

// The path tween works on Vector3, so the anchored position is lifted to z 0 on reading and z is
// dropped on writing. A resolution below 1 is raised to 1.
Tween DOAnchoredPath(const Handle<RectTransform>& target, std::vector<Vector3> path, float duration, PathType pathType,
                     int resolution) {
  const auto get = [target] { return Vector3(target->AnchoredPosition(), 0); };
  const auto set = [target](Vector3 point) { target->SetAnchoredPosition(Vector2(point)); };
  return Tweens::Path(target->Object(), get, set, std::move(path), duration, pathType, std::max(resolution, 1));
}

Vector2 UI::RectTransform2ScreenP(const Handle<RectTransform>& rect, Handle<Camera> camera) {
  const Vector3 centre = WorldCentre(*rect);
  const Camera* view = CameraFor(*rect, camera);
  // Without a camera, world coordinates are taken as screen coordinates.
  return Vector2(view ? view->WorldToScreenPoint(centre) : centre);
}

Vector2 UI::ScreenP2AnchoredPosition(const Handle<RectTransform>& rect, Vector2 screenPos, Handle<Camera> camera) {
  const Vector2 centre = rect->LocalRect().Center();
  // If the screen point has no local counterpart, the centre stands in, the shift is zero and the
  // present position comes back.
  const Vector2 local = rect->ScreenToLocal(screenPos, CameraFor(*rect, camera)).value_or(centre);
  // An anchored position counts in the parent's units, which differ when the rectangle is scaled or turned.
  const SceneObject& object = rect->Object();
  // Scaled first, then turned. With a scale of 2 and no rotation, a point 10 units right of the
  // centre moves an anchored position of (100, 50) to (120, 50).
  const Vector3 shift = object.LocalRotation() * (object.LocalScale() * Vector3(local - centre, 0));
  return rect->AnchoredPosition() + Vector2(shift);
}

Vector2 UI::SwitchToRectTransform(const Handle<RectTransform>& from, const Handle<RectTransform>& to) {
  // No camera is passed, so each rectangle uses that of its own canvas, and the two may lie on
  // different ones.
  return ScreenP2AnchoredPosition(to, RectTransform2ScreenP(from));
}

}  // namespace velmora::Utility
