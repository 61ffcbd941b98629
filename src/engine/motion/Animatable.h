#pragma once

#include "base/Enum.h"
#include "engine/scene/Math.h"

namespace velmora {

class SceneObject;

// What clips and template tweens can drive. Each value travels in a Vector4: Position, Scale and Rotation (Euler
// angles) in xyz, Size in xy, Color in all four, the rest in x. Offset is Position, counted from where the object
// stood when the motion began; a rectangle keeps it apart from its layout.
VELMORA_ENUM(AnimatedProperty, Position, Offset, Scale, Rotation, Size, Color, Alpha, Fill, Frame, Active);

// For a component that has some of those properties. Both return false for a property that it lacks. Whether it has
// Position, Offset, Scale, Rotation or Active is a matter of its type alone, and whether it has any other property
// changes only when its object's components change or when it starts to lack one: AnimatedWriter relies on that.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual bool ReadAnimated(AnimatedProperty property, Vector4& value) const = 0;
  virtual bool WriteAnimated(AnimatedProperty property, const Vector4& value) = 0;
};

// These ask the object's components first, newest first, and fall back on its own transform and active flag.
Vector4 ReadAnimated(const SceneObject& object, AnimatedProperty property);
void WriteAnimated(SceneObject& object, AnimatedProperty property, const Vector4& value);

// Writes one property, frame after frame, as WriteAnimated does, but asks the object's components which of them has
// it only when they have changed (SceneObject::ComponentsStamp), or when the one that had it refuses: a tween or a clip
// writes the same property of the same object in every frame, and asking every component of it each time brought them
// all into the caches.
class AnimatedWriter {
 public:
  explicit AnimatedWriter(AnimatedProperty property) : m_Property(property) {}

  AnimatedProperty Property() const { return m_Property; }
  void Write(SceneObject& object, const Vector4& value);

 private:
  // The object and the stamp of its components that the choice below was made for.
  const SceneObject* m_Object = nullptr;
  uint64_t m_Components = 0;
  // The component that has the property; none when the object's own transform or active flag takes it.
  IAnimatable* m_Taker = nullptr;
  bool m_IsKnown = false;
  AnimatedProperty m_Property;
};

}  // namespace velmora
