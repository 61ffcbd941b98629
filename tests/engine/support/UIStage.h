#pragma once

#include <string>
#include <string_view>

#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Input.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

// Shows a template on a canvas of 1080 x 1920 pixels and works it through raw input. Mix it into a fixture.
class UIStage {
 public:
  static constexpr float kFrame = 1.0f / 30;

  Handle<SceneObject> Show(std::string_view xml);

  Handle<SceneObject> Get(std::string_view key) const;
  template <class T>
  Handle<T> Get(std::string_view key) const {
    return Get(key)->GetComponent<T>();
  }
  // "left top width height" in whole pixels, from the screen's top-left corner.
  std::string Bounds(std::string_view key) const;
  Vector2 Center(std::string_view key) const { return Get<RectTransform>(key)->ScreenRect().Center(); }

  // Each of these runs the frames that the input needs.
  static void Send(InputEvent event);
  static void Press(Vector2 point, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Began, point}); }
  static void MoveTo(Vector2 point, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Moved, point}); }
  static void Lift(Vector2 point, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Ended, point}); }
  static void Tap(Vector2 point);
  void Tap(std::string_view key) const { Tap(Center(key)); }
  // Comes to rest before it lifts, so that nothing is flung.
  static void Drag(Vector2 from, Vector2 by);
  static void Type(std::string text) { Send(TextEvent{std::move(text)}); }
  static void Hit(Key key, bool shift = false) { Send(KeyEvent{key, shift}); }

 private:
  Handle<SceneObject> m_Canvas;
  Handle<SceneObject> m_View;
};

}  // namespace velmora
