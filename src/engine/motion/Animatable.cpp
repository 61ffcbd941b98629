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

// Gives the component that took it, or none.
template <class Ask>
IAnimatable* AskComponents(const SceneObject& object, Ask ask) {
  const auto components = object.ComponentSpan();
  for (size_t i = components.size(); i-- > 0;) {
    IAnimatable* animatable = components[i] ? AnimatableOf(*components[i]) : nullptr;
    if (animatable && ask(*animatable)) return animatable;
  }
  return nullptr;
}

// Whether the object itself takes the property when no component has it, as WriteToObject does. An object fades as its
// children do, which is no write of its own.
bool ObjectTakes(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::Offset:
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Active: return true;
    default: return false;
  }
}

void WriteToObject(SceneObject& object, AnimatedProperty property, const Vector4& value) {
  switch (property) {
    case AnimatedProperty::Offset:
    case AnimatedProperty::Position: return object.SetLocalPosition(Vector3(value));
    case AnimatedProperty::Scale: return object.SetLocalScale(Vector3(value));
    case AnimatedProperty::Rotation: return object.SetLocalEulerAngles(Vector3(value));
    case AnimatedProperty::Active: return object.SetActive(value.x >= 1);
    case AnimatedProperty::Alpha:
      for (const auto& child : object.ChildSpan()) WriteAnimated(*child, property, value);
      return;
    default: return;
  }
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
  if (!AskComponents(object, [&](IAnimatable& it) { return it.WriteAnimated(property, value); })) {
    WriteToObject(object, property, value);
  }
}

void AnimatedWriter::Write(SceneObject& object, const Vector4& value) {
  // Nothing is written to this after the property, since setting an active flag wakes behaviours, and one of them may
  // start another clip and so drop this writer.
  if (m_IsKnown && m_Object == &object && m_Components == object.ComponentsStamp()) {
    if (!m_Taker) return WriteToObject(object, m_Property, value);
    if (m_Taker->WriteAnimated(m_Property, value)) return;
  }
  m_Object = &object;
  m_Components = object.ComponentsStamp();
  m_Taker = AskComponents(object, [&](IAnimatable& it) { return it.WriteAnimated(m_Property, value); });
  // Left to the object, it is known only for what the object takes, which no component has by its state.
  m_IsKnown = m_Taker || ObjectTakes(m_Property);
  if (!m_Taker) WriteToObject(object, m_Property, value);
}

}  // namespace velmora
