#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

// A tween of its own object that a template defines and that code starts by id. An object may carry several.
class TweenAnimation : public Behaviour {
 public:
  VELMORA_COMPONENT(TweenAnimation)

  // Restarts those of the object's tween animations that have the id, or all for an empty id. Delays are included.
  static void RestartById(const SceneObject& object, std::string_view id, bool includeChildren = false);

  void Restart();
  // Stops and shows the starting value.
  void Rewind() { m_Tween.Rewind(); }
  const Tween& Current() const { return m_Tween; }

  std::string Id;
  AnimatedProperty Property = AnimatedProperty::Scale;
  // Without it, the value that the object has when the tween first plays.
  std::optional<Vector4> From;
  Vector4 To;
  float Duration = 1;
  float Delay = 0;
  Ease Easing = Ease::OutQuad;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  // Restarts whenever it is enabled.
  bool PlaysAutomatically = true;
  Signal<> OnComplete;

 protected:
  void OnEnable() override;
  void OnDisable() override { m_Tween.Pause(); }

 private:
  Tweens::Applier Begin();

  NotCloned<Tween> m_Tween;
};

}  // namespace velmora
