/*
 * Turns linear progress into eased progress. Evaluate settles the ends, Linear and Step itself,
 * then maps every other curve onto its In form in EaseIn, mirrored for Out and joined from two
 * halves for InOut.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float centre, float top) {
    return kSteepness * (t - centre / kSpan) * (t - centre / kSpan) + top;
  };
  // The four arcs meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second
  // starts there.
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Ease curve, float t) {
  switch (curve) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
    default: return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;
  if (ease == Ease::Step) return 0;

  // OutCubic gives variant 1 and InCubic, so 0.5 becomes 1 - 0.125 = 0.875. InOutCubic at 0.75
  // gives 1 - 0.125 / 2 = 0.9375.
  const int variant = (EnumValue(ease) - EnumValue(Ease::InSine)) % 3;
  const auto curve = static_cast<Ease>(EnumValue(ease) - variant);
  if (variant == 0) return EaseIn(curve, progress);
  if (variant == 1) return 1 - EaseIn(curve, 1 - progress);
  return progress < 0.5f ? EaseIn(curve, progress * 2) / 2 : 1 - EaseIn(curve, 2 - progress * 2) / 2;
}

}  // namespace velmora
