#pragma once

#include <string>
#include <vector>

#include "engine/motion/Animatable.h"
#include "engine/motion/Ease.h"
#include "engine/scene/NameId.h"

namespace velmora {

struct Keyframe {
  float Time = 0;
  Vector4 Value;
  // How the value gets here from the key before.
  Ease Easing = Ease::Linear;
};

struct AnimationTrack {
  // From the animator's object; empty for that object itself.
  std::string Path;
  AnimatedProperty Property = AnimatedProperty::Position;
  // By rising time.
  std::vector<Keyframe> Keys;

  Vector4 Sample(float time) const;
};

// Sent to `Component::OnAnimationEvent` of every component on the animator's object.
struct AnimationEvent {
  float Time = 0;
  std::string Name;
};

// Key frames for an object and its descendants. Each clip is also a state of the animator that holds it.
struct AnimationClip {
  std::string Name;
  float Length = 0;
  bool Loops = false;
  // The clip that follows when this one ends. Without one the last pose stays.
  std::string Next;
  std::vector<AnimationTrack> Tracks;
  // By rising time.
  std::vector<AnimationEvent> Events;
};

// Switches clips while an animator's parameter has a value.
struct AnimatorTransition {
  // Empty for any clip but `To` itself.
  std::string From;
  std::string To;
  NameId Parameter;
  int Value = 1;
};

}  // namespace velmora
