#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A finger, or the mouse with its primary button down; other buttons never reach the interface. In screen pixels.
struct PointerEventData {
  int PointerId = 0;
  Vector2 Position;
  Vector2 Delta;
  Vector2 PressPosition;
  // It stays set for the release and the click that end a drag.
  bool Dragging = false;
  // The object in front under the pointer.
  Handle<SceneObject> Hit;
};

// The interfaces below are for behaviours. An event goes to the nearest object, from the one that was hit upwards,
// that has an enabled handler of its kind; all such handlers of that object get it.

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  // Also when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEventData&) {}
  // The press slides off the object, or back onto it.
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  // After OnPointerUp, if the pointer is still on the object.
  virtual void OnPointerClick(const PointerEventData&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // False passes a drag on to an outer handler that wants it, as an upright list does with a sideways drag.
  virtual bool WantsDrag(const PointerEventData&) const { return true; }
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

// A press gives it the keyboard, and a press elsewhere takes it away before anything else happens.
class IFocusHandler {
 public:
  virtual ~IFocusHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKey(const KeyEvent&) {}
  virtual void OnText(const TextEvent&) {}
};

}  // namespace velmora
