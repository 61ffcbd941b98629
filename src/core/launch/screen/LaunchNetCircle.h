#pragma once

#include "engine/motion/Tween.h"

namespace velmora {

// The spinner that turns while a request is out.
class LaunchNetCircle {
 public:
  // The spinner's box, and the circle in it that turns.
  LaunchNetCircle(Handle<SceneObject> root, Handle<SceneObject> circle);

  void ShowCircle();
  void HideCircle();

 private:
  Handle<SceneObject> m_Root;
  Handle<SceneObject> m_LoadingCicle;
  Tween m_Turn;
};

}  // namespace velmora
