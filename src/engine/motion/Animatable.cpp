#include "engine/motion/Animatable.h"

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

template <class Ask>
bool AskComponents(const SceneObject& object, Ask ask) {
  const auto components = object.ComponentSpan();
  for (size_t i = components.size(); i-- > 0;) {
    auto* animatable = CastComponent<IAnimatable>(components[i].get());
    if (animatable && ask(*animatable)) return true;
  }
  return false;
}

}  // namespace

Vector4 ReadAnimated(const SceneObject& object, AnimatedProperty property) {
  Vector4 value;
  if (AskComponents(object, [&](IAnimatable& it) { return it.ReadAnimated(property, value); })) return value;
  switch (property) {
    case AnimatedProperty::Offset:
    case AnimatedProperty::Position: return {object.LocalPosition(), 0};
    case AnimatedProperty::Scale: return {object.LocalScale(), 0};
    case AnimatedProperty::Rotation: return {object.LocalEulerAngles(), 0};
    case AnimatedProperty::Active: return Vector4(object.ActiveSelf() ? 1 : 0);
    default: return Vector4(1);
  }
}

void WriteAnimated(SceneObject& object, AnimatedProperty property, const Vector4& value) {
  if (AskComponents(object, [&](IAnimatable& it) { return it.WriteAnimated(property, value); })) return;
  switch (property) {
    case AnimatedProperty::Offset:
    case AnimatedProperty::Position: return object.SetLocalPosition(Vector3(value));
    case AnimatedProperty::Scale: return object.SetLocalScale(Vector3(value));
    case AnimatedProperty::Rotation: return object.SetLocalEulerAngles(Vector3(value));
    case AnimatedProperty::Active: return object.SetActive(value.x >= 1);
    case AnimatedProperty::Alpha:
      // An object that draws nothing itself fades as its children do.
      for (const auto& child : object.ChildSpan()) WriteAnimated(*child, property, value);
      return;
    default: return;
  }
}

}  // namespace velmora
