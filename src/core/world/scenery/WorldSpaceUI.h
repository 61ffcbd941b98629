#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace velmora {

class Camera;
class CanvasScaler;

// Keeps a widget over a point of the world. It does nothing before SetCamera. A frame in which neither camera, the
// screen, the widget's parent nor the widget itself moved, and no lens changed, leaves it where it stands.
class WorldSpaceUI : public Behaviour {
 public:
  VELMORA_COMPONENT(WorldSpaceUI)

  // The scale of the widgets that zoom with distance, when they are at the centre of the screen.
  static float& ScaleRatio();

  void SetWorldPos(const Vector3& position, bool zoomWithDistance);
  // The widget follows the point that lies `anchor` halves of the size away from the position.
  void SetAnchor(const Vector3& anchor);
  void SetSize(const Vector3& size);
  void SetCamera(Handle<Camera> worldCamera, Handle<Camera> uiCamera, Handle<CanvasScaler> uiScaler);
  void UpdatePos();

 protected:
  void LateUpdate() override { UpdatePos(); }

 private:
  // All that the widget's place and scale are worked out from, besides the setters' values. The places are the
  // counts of their matrices (SceneObject::PlaceCount), which a frame reads in fewer lines than the matrices.
  struct Seen {
    uint64_t EyePlace = 0;
    uint64_t UiEyePlace = 0;
    const SceneObject* Parent = nullptr;
    uint64_t ParentPlace = 0;
    Vector4 Lens;
    Vector4 UiLens;
    Vector2Int Pixels;
    Vector2Int UiPixels;
    Vector2Int Screen;
    Vector2 Reference;
    float Ratio = 0;
    // Where it put the widget, which something else may have moved since.
    Vector3 Position;
    Vector3 Scale;
    // Keeps the record free of padding, which a comparison of its bytes would read.
    uint32_t Unused = 0;
  };

  Seen Now() const;
  void Place();
  float OrthographicScale() const;
  float DistanceScale() const;

  Vector3 m_WorldPos;
  Vector3 m_Anchor;
  Vector3 m_Size;
  bool m_ZoomWithDistance = false;
  Handle<Camera> m_Camera;
  Handle<Camera> m_UICamera;
  Handle<CanvasScaler> m_CanvasScaler;
  float m_OriOrthSize = 0;
  NotCloned<std::optional<Seen>> m_Seen;
};

}  // namespace velmora
