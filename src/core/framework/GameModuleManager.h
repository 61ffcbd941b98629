#pragma once

#include <typeinfo>

#include "core/framework/ClientCoreComponent.h"

namespace velmora {

// A manager that works in the module pass, which opens every frame.
class ClientCoreModule : public virtual Trackable {
 public:
  // Higher updates earlier and shuts down later.
  virtual int Priority() const { return 0; }
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void Shutdown() {}
};

// The modules by descending priority, and in the order of their creation among equals.
class GameModuleManager {
 public:
  // The one T, created on the first request.
  template <class T>
  static T& GetModule() {
    if (ClientCoreModule* known = Find(typeid(T))) return static_cast<T&>(*known);
    const Ref<T> created = MakeRef<T>();
    Insert(typeid(T), *created, created);
    return *created;
  }

  // Adds a module that something else owns. It leaves the pass when it is destroyed.
  template <class T>
  static void Attach(T& module) {
    Insert(typeid(T), module, nullptr);
  }

  static void Update(float elapseSeconds, float realElapseSeconds);
  // Lowest priority first. It also empties the reference pool and removes the log's back end.
  static void Shutdown();

 private:
  static ClientCoreModule* Find(const std::type_info& type);
  static void Insert(const std::type_info& type, ClientCoreModule& module, Ref<ClientCoreModule> owned);
};

// A component that is its own manager, so that no operation needs forwarding. `GetModule<Manager>()` finds it.
template <class Manager>
class ModuleComponent : public ClientCoreComponent, public Manager {
 public:
  ModuleComponent() { GameModuleManager::Attach<Manager>(*this); }

  // Names the component's Update, which it does not have, so that the component pass can tell and leave it out: the
  // module's Update runs in the module pass.
  using ClientCoreComponent::Update;
};

}  // namespace velmora
