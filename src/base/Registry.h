#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace velmora {

// A closed set of classes of one kind, created by name. It is filled by an explicit list.
template <class Base, class... Args>
class Registry {
 public:
  using Factory = std::function<Ref<Base>(Args...)>;

  template <class T>
  void Add(std::string_view name) {
    Add(name, [](Args... args) -> Ref<Base> { return MakeRef<T>(std::forward<Args>(args)...); });
  }

  // Registers a class under its own name, without namespaces and enclosing classes.
  template <class T>
  void Add() {
    const std::string name = TypeName<T>();
    Add<T>(name.substr(name.rfind(':') + 1));
  }

  void Add(std::string_view name, Factory factory) {
    if (!m_Factories.emplace(name, std::move(factory)).second) {
      throw ClientCoreException("'" + std::string(name) + "' is registered twice.");
    }
  }

  bool Contains(std::string_view name) const { return m_Factories.contains(name); }

  // Empty for a name that is not registered.
  Ref<Base> Create(std::string_view name, Args... args) const {
    const auto found = m_Factories.find(name);
    return found == m_Factories.end() ? nullptr : found->second(std::forward<Args>(args)...);
  }

  // In alphabetical order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : m_Factories) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, Factory, std::less<>> m_Factories;
};

}  // namespace velmora
