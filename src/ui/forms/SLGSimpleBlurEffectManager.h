#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Canvas;

// Keeps a layer that blurs whatever lies behind the foremost form.
class SLGSimpleBlurEffectManager : public Trackable {
 public:
  void Load(const Handle<SceneObject>& parent);
  // Moves the layer under the foremost form that wants it, or hides it.
  void Reveal();

 private:
  Handle<Canvas> m_SimpleBlurEffect;
};

}  // namespace velmora
