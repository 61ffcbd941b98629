#include "engine/motion/Animatable.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

constexpr std::ptrdiff_t kNotAnimatable = PTRDIFF_MIN;

// The interface lies at the same place in every component of one type, so the cast across the class tree is made once
// for each type: made for every tween and clip in every frame, it was a large share of an idle frame.
IAnimatable* AnimatableOf(Component& component) {
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const auto [place, isNew] = offsets.try_emplace(&typeid(component), kNotAnimatable);
  if (isNew) {
    if (auto* animatable = dynamic_cast<IAnimatable*>(&component)) {
      place->second = reinterpret_cast<char*>(animatable) - reinterpret_cast<char*>(&component);
    }
  }
  if (place->second == kNotAnimatable) return nullptr;
  return reinterpret_cast<IAnimatable*>(reinterpret_cast<char*>(&component) + place->second);
}

template <class Ask>
bool AskComponents(const SceneObject& object, Ask ask) {
  const auto components = object.ComponentSpan();
  for (size_t i = components.size(); i-- > 0;) {
    IAnimatable* animatable = components[i] ? AnimatableOf(*components[i]) : nullptr;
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
