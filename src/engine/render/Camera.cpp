/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * OnEnable and OnDisable maintain one list shared by the whole app, from which Main picks and All
 * sorts a copy. The projection, the point conversions and the rays all take the size of the view
 * from HalfExtentAt, so they agree with one another. Local z points forwards throughout.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>

#include "base/AppStatic.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

struct EnabledCameras {
  std::vector<Camera*> All;
};

}  // namespace

Handle<Camera> Camera::Main() {
  for (Camera* camera : AppStatic<EnabledCameras>().All) {
    // Cameras are tried in the order they were enabled. One that draws into a texture is passed
    // over even if it has the tag.
    if (camera->Object().Tag() == kMainTag && !camera->TargetTexture) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  All(cameras);
  return cameras;
}

void Camera::All(std::vector<Camera*>& into) {
  into = AppStatic<EnabledCameras>().All;
  // False sorts before true, so cameras with a target come first; the stable sort keeps equal
  // depths in the order of enabling.
  std::ranges::stable_sort(into, {}, [](const Camera* it) { return std::pair(!it->TargetTexture, it->Depth); });
}

void Camera::OnEnable() { AppStatic<EnabledCameras>().All.push_back(this); }

void Camera::OnDisable() { std::erase(AppStatic<EnabledCameras>().All, this); }

Vector2Int Camera::PixelSize() const {
  return TargetTexture ? Vector2Int(TargetTexture->Width(), TargetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  return size.x / size.y;
}

Vector2 Camera::HalfExtentAt(float distance) const {
  const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Camera::Lens Camera::LensNow() const {
  return {
      Object().PlaceCount(), PixelSize(), OrthographicSize, FieldOfView, NearClip, FarClip, Orthographic ? 1u : 0u, 0};
}

const Matrix4& Camera::ViewProjection() const {
  // Padding could differ between equal lenses and defeat the memcmp below, so the sizes must add
  // up exactly.
  static_assert(sizeof(Lens) == sizeof(uint64_t) + sizeof(Vector2Int) + 4 * sizeof(float) + 2 * sizeof(uint32_t));
  const Lens now = LensNow();
  if (m_Kept.Seen && std::memcmp(&*m_Kept.Seen, &now, sizeof(Lens)) == 0) return m_Kept.ViewProjection;
  m_Kept.Seen = now;
  Matrix4 view = glm::mat4_cast(glm::conjugate(Object().Rotation()));
  // On the right-hand side view[3] is still (0, 0, 0, 1), so this stores the negated position
  // turned into camera space.
  view[3] = view * Vector4(-Object().Position(), 1);

  const Vector2 extent = HalfExtentAt(1);
  const float range = FarClip - NearClip;
  Matrix4 projection;
  projection[0].x = 1 / extent.x;
  projection[1].y = 1 / extent.y;
  if (Orthographic) {
    projection[2].z = 2 / range;
    projection[3].z = -(FarClip + NearClip) / range;
  } else {
    // w becomes the local z, and depth after the division runs from -1 at NearClip to 1 at
    // FarClip.
    projection[2] = {0, 0, (FarClip + NearClip) / range, 1};
    projection[3] = {0, 0, -2 * FarClip * NearClip / range, 0};
  }
  m_Kept.ViewProjection = projection * view;
  return m_Kept.ViewProjection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
  const Vector2 extent = HalfExtentAt(local.z);
  // In perspective a point level with the camera has no extent to divide by. One behind it has a
  // negative extent, so its x and y come out mirrored and its z is below 0.
  if (extent.y == 0) return {};
  return {Vector2(local) / extent * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
  return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint({Vector2(screen) / Vector2(PixelSize()), screen.z});
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {Vector2(viewport) * Vector2(PixelSize()), viewport.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector2 fromCentre = screen / Vector2(PixelSize()) * 2.0f - 1.0f;
  const Vector3 direction = Orthographic ? kForward : Normalized(Vector3(fromCentre * HalfExtentAt(1), 1));
  return {ScreenToWorldPoint({screen, NearClip}), Object().Rotation() * direction};
}

VELMORA_DEFINE_COMPONENT(Camera);

}  // namespace velmora
