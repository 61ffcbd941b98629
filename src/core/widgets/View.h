#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Sprite.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/SceneObject.h"

// The elements of a template as typed members. velmora-pack writes a view for each template (views/<folder>/<Name>.h,
// struct <Name>View), and a controller binds it once on its collector; see docs/templates.md.

namespace velmora {

// One keyed element: a handle to the component that its tag makes (the object itself for a container), which can
// also give the other components that the template puts on it, and only those.
template <class T, class... Also>
class Keyed : public Handle<T> {
 public:
  using Handle<T>::Get;

  // A component that the element has by its template: its tag's (or a base of it), one named in `with=`, its
  // rectangle, its background. Another fails to compile.
  template <class U>
  requires(std::derived_from<T, U> || (std::derived_from<Also, U> || ...)) Handle<U> Get()
  const {
    if constexpr (std::derived_from<T, U>) {
      return Handle<U>(Handle<T>::Get());
    } else {
      const auto object = Object();
      return object ? object->template GetComponent<U>() : nullptr;
    }
  }
  Handle<SceneObject> Object() const { return m_Object; }

  // Binds the handle; false when the object lacks the component.
  bool BindTo(Handle<SceneObject> object) {
    m_Object = object;
    if constexpr (std::same_as<T, SceneObject>) {
      static_cast<Handle<T>&>(*this) = object;
    } else {
      static_cast<Handle<T>&>(*this) = object ? object->template GetComponent<T>() : nullptr;
    }
    return !object || static_cast<bool>(*this);
  }

 private:
  Handle<SceneObject> m_Object;
};

// A keyed element with a collector of its own (collector="true", an <Include>), and the view of its keys.
template <class View, class T, class... Also>
class Collected : public Keyed<T, Also...> {
 public:
  View Keys;
};

// Finds each member's element once; a key that is missing, or whose element lacks the component, is an error in the
// log that names the template and the key.
class ViewBinder {
 public:
  ViewBinder(ReferenceCollector& collector, std::string_view templateName)
      : m_Collector(&collector), m_Template(templateName) {}
  ViewBinder(Handle<ReferenceCollector> collector, std::string_view templateName)
      : m_Collector(collector), m_Template(templateName) {}

  template <class T, class... Also>
  void operator()(Keyed<T, Also...>& member, std::string_view key) {
    const auto object = Find(key);
    if (!member.BindTo(object)) Missing(key, typeid(T));
  }
  template <class View, class T, class... Also>
  void operator()(Collected<View, T, Also...>& member, std::string_view key) {
    (*this)(static_cast<Keyed<T, Also...>&>(member), key);
    const auto object = member.Object();
    if (!object) return;
    const auto inner = object->template GetComponent<ReferenceCollector>();
    if (!inner) return Missing(key, typeid(ReferenceCollector));
    ViewBinder binder(inner, m_Template + "/" + std::string(key));
    member.Keys.Bind(binder);
  }
  void operator()(Ref<Sprite>& member, std::string_view key);
  template <class Member, size_t N>
  void operator()(std::array<Member, N>& members, std::initializer_list<std::string_view> keys) {
    size_t place = 0;
    for (const std::string_view key : keys) (*this)(members.at(place++), key);
  }

  // How many of the keys were missing.
  int Misses() const { return m_Misses; }

 private:
  Handle<SceneObject> Find(std::string_view key);
  void Missing(std::string_view key, const std::type_info& wanted);

  Handle<ReferenceCollector> m_Collector;
  std::string m_Template;
  int m_Misses = 0;
};

}  // namespace velmora
