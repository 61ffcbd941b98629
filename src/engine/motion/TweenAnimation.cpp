/*
 * Plays a tween set up in the component's fields. Restart replays a tween that is still active and
 * otherwise builds one from Begin, which fixes the start and end values at that moment. With
 * automatic killing off, a finished tween stays for the next Restart.
 */
#include "engine/motion/TweenAnimation.h"

namespace velmora {

void TweenAnimation::RestartById(const SceneObject& object, std::string_view id, bool includeChildren) {
  const auto animations =
      includeChildren ? object.GetComponentsInChildren<TweenAnimation>() : object.GetComponents<TweenAnimation>();
  for (const auto& animation : animations) {
    if (animation && (id.empty() || animation->Id == id)) animation->Restart();
  }
}

void TweenAnimation::Restart() {
  if (m_Tween.IsActive()) return m_Tween.Restart();
  const Tweens::Applier apply = Begin();
  m_Tween = Tweens::Custom(*this, Duration, [apply] { return apply; })
                .SetEase(Easing)
                .SetDelay(Delay)
                .SetLoops(Loops, Looping)
                .SetAutoKill(false)
                .OnComplete({this, [this] { OnComplete.Invoke(); }});
  // The starting value shows during the delay too.
  if (From) apply(0);
}

void TweenAnimation::OnEnable() {
  if (PlaysAutomatically) Restart();
}

Tweens::Applier TweenAnimation::Begin() {
  const Vector4 found = ReadAnimated(Object(), Property);
  // An offset counts From and To from the value found: 10 with From -5 and To 20 runs from 5 to
  // 30. Other properties take both as absolute.
  const Vector4 origin = Property == AnimatedProperty::Offset ? found : Vector4();
  const Vector4 start = From ? origin + *From : found;
  return [this, writer = AnimatedWriter(Property), start, end = origin + To](float t) mutable {
    if (writer.Property() != Property) writer = AnimatedWriter(Property);
    writer.Write(Object(), glm::mix(start, end, t));
  };
}

VELMORA_DEFINE_COMPONENT(TweenAnimation);

}  // namespace velmora
