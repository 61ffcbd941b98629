#pragma once

#include "engine/motion/Tween.h"

namespace velmora {

// The spinner that turns while a request is out.
class LaunchNetCircle {
 public:
  explicit LaunchNetCircle(Handle<SceneObject> root);

  void ShowCircle();
  void HideCircle();

 private:
  Handle<SceneObject> m_Root;
  Handle<SceneObject> m_LoadingCicle;
  Tween m_Turn;
};

}  // namespace velmora
