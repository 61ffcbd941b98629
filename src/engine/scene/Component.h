#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/Trackable.h"

// Goes first in the public part of every concrete component. A clone is made with the copy constructor, so members
// need no code: signals and `NotCloned` members start empty, and handles are redirected in `Remap`. The component's
// .cpp adds VELMORA_DEFINE_COMPONENT. It also tells a behaviour which frame callbacks its class has of its own.
#define VELMORA_COMPONENT(Class)                                \
  using Self = Class;                                           \
  std::unique_ptr<::velmora::Component> Clone() const override; \
  unsigned OwnFramePasses() const override { return ::velmora::FramePassesOf<Class>(typeid(*this) == typeid(Class)); }

// Defines Clone, in the component's .cpp: inline in a header, it would make every file that includes the header
// write out the copy constructors of the component and of all its members.
#define VELMORA_DEFINE_COMPONENT(Class)                                                                 \
  std::unique_ptr<::velmora::Component> Class::Clone() const { return std::make_unique<Class>(*this); } \
  static_assert(true)

namespace velmora {

class Behaviour;
class SceneObject;

// The frame callbacks of a behaviour: Update, LateUpdate.
inline constexpr unsigned kUpdatePass = 1;
inline constexpr unsigned kLateUpdatePass = 2;
inline constexpr unsigned kEveryFramePass = kUpdatePass | kLateUpdatePass;

// The frame callbacks of its own that a class of behaviour has over the empty ones of Behaviour: those that it, or a
// class between, declares. One that does not declare a callback names Behaviour's, which its friend here may name; a
// declaration of its own that it keeps from view counts as one. Of a class that it does not know for sure (`exact`
// false: a subclass without VELMORA_COMPONENT), every one.
template <class T>
unsigned FramePassesOf(bool exact) {
  if (!exact) return kEveryFramePass;
  unsigned passes = kEveryFramePass;
  if constexpr (requires { &T::Update; }) {
    if constexpr (std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) passes &= ~kUpdatePass;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) passes &= ~kLateUpdatePass;
  }
  return passes;
}

// Redirects the handles of a fresh clone: what pointed into the source tree then points into the copy.
class CloneMap {
 public:
  template <class T>
  void operator()(Handle<T>& handle) const {
    if (Trackable* copy = CopyOf(handle.Get())) handle = static_cast<T*>(copy);
  }
  template <class T>
  void operator()(std::vector<Handle<T>>& handles) const {
    for (auto& handle : handles) (*this)(handle);
  }
  template <class... Members>
  requires(sizeof...(Members) > 1) void operator()(Members&... members) const { ((*this)(members), ...); }

 private:
  friend class SceneObject;

  // Open addressing over a table that the whole tree is entered into: a node of a standard map for each of the
  // thousands of objects and components of a form took more than the lookups themselves.
  struct Entry {
    const Trackable* Source = nullptr;
    Trackable* Copy = nullptr;
  };

  void Reserve(size_t count);
  void Add(const Trackable* source, Trackable* copy);
  Trackable* CopyOf(const Trackable* source) const;
  size_t SlotOf(const Trackable* source) const;

  std::vector<Entry> m_Entries;
  size_t m_Count = 0;
};

// A member that a clone does not take over: a scope, a cache, a running tween.
template <class T>
struct NotCloned : T {
  NotCloned() = default;
  NotCloned(const NotCloned&) : T() {}
  using T::operator=;
};

// Something attached to a scene object, which owns it. A plain component is data; a Behaviour also has a life cycle.
// The member templates are defined in SceneObject.h.
class Component : public Trackable {
 public:
  // Not available in the constructor.
  SceneObject& Object() const { return *m_Object; }

  template <class T>
  Handle<T> GetComponent() const;
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Handle<T> GetComponentInParent() const;

  // Removes this component only. Its handles go empty at once and its memory lasts until the end of the frame.
  void DestroyComponent();
  bool IsDestroyed() const { return m_Destroyed; }

  // An event placed in a clip that plays on this object.
  virtual void OnAnimationEvent(std::string_view /*name*/) {}
  // For a behaviour: which of the frame callbacks it must be called for (kUpdatePass, kLateUpdatePass).
  virtual unsigned OwnFramePasses() const { return kEveryFramePass; }

 protected:
  Component() = default;
  Component(const Component&) : Trackable() {}

  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on a clone once its whole tree exists, before it wakes: `map(m_Label, m_Rows);`.
  virtual void Remap(const CloneMap& /*map*/) {}

  // The hooks below are also called on inactive objects and on templates. They must not change the tree.

  // AddComponent has attached it. A clone gets Remap instead.
  virtual void OnAttached() {}
  // The object, or one of its ancestors, has a new parent. A fresh clone gets this too.
  virtual void OnParentChanged() {}
  // A direct child was added, removed, reordered, or had its own active flag changed.
  virtual void OnChildrenChanged() {}
  // The object's local position was set to a different value.
  virtual void OnLocalPositionSet() {}

 private:
  friend class SceneObject;

  // Brings a behaviour's life cycle in line with its flags.
  virtual void SyncState() {}
  virtual void Retire() {}

  SceneObject* m_Object = nullptr;
  bool m_Destroyed = false;
};

// Whether a component's own type is the wanted one or derives from it. The answer for a pair of types never changes,
// so `isWanted` is asked once for each pair on each thread: searching a tree for a kind of component by casts, most of
// which fail after walking the whole class tree, was a large share of opening a form.
bool IsKindOf(const Component& component, const std::type_info& wanted, bool (*isWanted)(const Component&));

// Whether dynamic_cast<const T*> would succeed, for a kind of component or an interface that components take. For a
// final T it is the comparison of types, without comparing their names.
template <class T>
bool ComponentIs(const Component& component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return true;  // every component is one
  } else {
    if (&typeid(component) == &typeid(T)) return true;
    return IsKindOf(component, typeid(T), [](const Component& it) { return dynamic_cast<const T*>(&it) != nullptr; });
  }
}

// What dynamic_cast<T*> gives.
template <class T>
T* CastComponent(Component* component) {
  if (!component || !ComponentIs<T>(*component)) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace velmora
