#pragma once

#include "base/Enum.h"
#include "engine/scene/Math.h"

namespace velmora {

class SceneObject;

// What clips and template tweens can drive. Each value travels in a Vector4: Position, Scale and Rotation (Euler
// angles) in xyz, Size in xy, Color in all four, the rest in x. Offset is Position, counted from where the object
// stood when the motion began; a rectangle keeps it apart from its layout.
VELMORA_ENUM(AnimatedProperty, Position, Offset, Scale, Rotation, Size, Color, Alpha, Fill, Frame, Active);

// For a component that has some of those properties. Both return false for a property that it lacks.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual bool ReadAnimated(AnimatedProperty property, Vector4& value) const = 0;
  virtual bool WriteAnimated(AnimatedProperty property, const Vector4& value) = 0;
};

// These ask the object's components first, newest first, and fall back on its own transform and active flag.
Vector4 ReadAnimated(const SceneObject& object, AnimatedProperty property);
void WriteAnimated(SceneObject& object, AnimatedProperty property, const Vector4& value);

}  // namespace velmora
