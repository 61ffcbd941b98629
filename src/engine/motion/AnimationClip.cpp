/*
 * Samples a track at a given time by binary search over its sorted keys, blending between
 * neighbours.
 */
#include "engine/motion/AnimationClip.h"

#include <algorithm>

namespace velmora {

Vector4 AnimationTrack::Sample(float time) const {
  if (Keys.empty()) return {};
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  if (next == Keys.begin()) return next->Value;
  const Keyframe& previous = *(next - 1);
  // Active does not blend: it holds the last key's value until the next key's time.
  if (next == Keys.end() || Property == AnimatedProperty::Active) return previous.Value;
  const float progress = (time - previous.Time) / (next->Time - previous.Time);
  return glm::mix(previous.Value, next->Value, Evaluate(next->Easing, progress));
}

}  // namespace velmora
