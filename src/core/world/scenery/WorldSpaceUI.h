#pragma once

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
  // All that the widget's place and scale are worked out from, besides the setters' values. What every label of the
  // same cameras shares is one count (ViewCount), so that a frame reads a label's own record in a line of memory; the
  // places are the counts of their matrices (SceneObject::PlaceCount). A count of none: not placed.
  struct Seen {
    uint64_t View = 0;
    const SceneObject* Parent = nullptr;
    uint64_t ParentPlace = 0;
    // Where it put the widget, which something else may have moved since.
    Vector3 Position;
    Vector3 Scale;
  };

  uint64_t ViewCount() const;
  Seen Now(uint64_t view) const;
  void Place();
  float OrthographicScale() const;
  float DistanceScale() const;

  // What every frame reads first.
  NotCloned<Seen> m_Seen;
  Handle<Camera> m_Camera;
  Handle<Camera> m_UICamera;
  Handle<CanvasScaler> m_CanvasScaler;
  Vector3 m_WorldPos;
  Vector3 m_Anchor;
  Vector3 m_Size;
  bool m_ZoomWithDistance = false;
  float m_OriOrthSize = 0;
};

}  // namespace velmora
