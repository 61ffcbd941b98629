#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

// Looks along its object's forward axis. The object's scale plays no part.
class Camera : public Behaviour {
 public:
  VELMORA_COMPONENT(Camera)

  static constexpr const char* kMainTag = "MainCamera";

  // The first enabled camera whose object has the main tag.
  static Handle<Camera> Main();
  // The enabled cameras in drawing order: those with a target first, then by rising depth.
  static std::vector<Camera*> All();
  // The same, into a list that it clears first: a frame asks for them every time.
  static void All(std::vector<Camera*>& into);

  bool Orthographic = false;
  // Half the height of the view, in world units.
  float OrthographicSize = 5;
  // Vertical.
  float FieldOfView = 60;
  float NearClip = 0.3f;
  float FarClip = 1000;
  float Depth = 0;
  uint32_t CullingMask = ~0u;
  // False for a camera that draws over the ones before it.
  bool ClearsColor = true;
  // The interface's camera draws pictures at about their own size, so that the driver needs no smaller levels of those
  // that only it draws.
  bool DrawsAtOwnSize = false;
  Color BackgroundColor = Color::Black();
  // Drawn into in place of the screen.
  Ref<RenderTexture> TargetTexture;
  // When set, it receives a blurred copy of the picture once this camera has drawn.
  Ref<RenderTexture> BlurredCopy;
  BlurSettings Blur;

  bool Sees(int layer) const { return (CullingMask & Layers::Mask(layer)) != 0; }
  Vector2Int PixelSize() const;
  float Aspect() const;
  // Kept while what it is worked out from stands: the object's place (SceneObject::PlaceCount), the lens, the size.
  const Matrix4& ViewProjection() const;

  // The z of a screen or viewport point is its distance in front of the camera. The viewport runs from 0 to 1.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the view was worked out from, compared bit for bit; it has no padding to differ in.
  struct Lens {
    uint64_t PlaceCount = 0;
    Vector2Int Pixels;
    float OrthographicSize = 0;
    float FieldOfView = 0;
    float NearClip = 0;
    float FarClip = 0;
    uint32_t Orthographic = 0;
    uint32_t Unused = 0;
  };
  struct Kept {
    std::optional<Lens> Seen;
    Matrix4 ViewProjection;
  };

  Vector2 HalfExtentAt(float distance) const;
  Lens LensNow() const;

  mutable NotCloned<Kept> m_Kept;
};

}  // namespace velmora
