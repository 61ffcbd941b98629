#pragma once

#include <map>
#include <vector>

#include "engine/ui/PointerEvents.h"

namespace velmora {

// Turns the raw input of each frame into presses, clicks, drags and typing for the objects of the canvases.
class EventSystem final : public Trackable {
 public:
  EventSystem();
  static EventSystem& Instance();

  // While false, the interface takes no new presses.
  bool Enabled = true;

  // The object in front that catches the pointer at a screen point, and all of them from front to back.
  static Handle<SceneObject> Raycast(Vector2 screenPoint);
  static std::vector<Handle<SceneObject>> RaycastAll(Vector2 screenPoint);
  static bool IsPointerOverUI() { return static_cast<bool>(Raycast(Input::PointerPosition())); }
  // The object that gets the press when `hit` is hit.
  static Handle<SceneObject> PressTarget(const Handle<SceneObject>& hit);
  // Delivers a click without a press, for an overlay that lets a tap through.
  static void Click(const Handle<SceneObject>& target, const PointerEventData& event);

  Handle<SceneObject> Focused() const { return m_Focused; }
  void SetFocus(const Handle<SceneObject>& object);

 private:
  struct Pointer {
    PointerEventData Event;
    Handle<SceneObject> Pressed;
    Handle<SceneObject> Dragged;
    bool OnPressed = true;
  };

  void Update();
  void Press(const Touch& touch);
  void Move(Pointer& pointer, const Touch& touch);
  void BeginDrag(Pointer& pointer);
  void Release(const Pointer& pointer, bool canceled);
  void TurnWheel();
  void Type();

  std::map<int, Pointer> m_Pointers;
  Handle<SceneObject> m_Focused;
};

}  // namespace velmora
