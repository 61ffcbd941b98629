#pragma once

#include <cstdint>
#include <vector>

#include "base/Trackable.h"
#include "core/framework/ReferencePool.h"

namespace velmora {

// A facet of a world object. Its handles and delegates go empty when it is cleared.
class ModelComponent : public IReference, public Trackable {
 public:
  void Clear() override {
    OnClear();
    RenewLife();
  }

 protected:
  virtual void OnClear() = 0;
};

// An object of the world model: an id and components, all from the reference pool.
class ModelEntity : public IReference, public Trackable {
 public:
  bool Init(int64_t id) {
    Id = id;
    return true;
  }

  template <class T>
  Ref<T> AddComponent() {
    const Ref<T> component = ReferencePool::Acquire<T>();
    m_Components.push_back(component);
    m_Components.back()->Clear();
    return component;
  }

  // The first component whose class is exactly T.
  template <class T>
  Ref<T> GetComponent() const {
    for (const Ref<ModelComponent>& component : m_Components) {
      const ModelComponent& held = *component;
      if (typeid(held) == typeid(T)) return Ref<T>(std::static_pointer_cast<T>(component.Shared()));
    }
    return nullptr;
  }

  void Clear() override {
    for (const Ref<ModelComponent>& component : std::vector(m_Components)) ReferencePool::Release(component);
    m_Components.clear();
    Id = 0;
    RenewLife();
  }

  int64_t Id = 0;

 private:
  std::vector<Ref<ModelComponent>> m_Components;
};

}  // namespace velmora
