#pragma once

#include <string_view>

#include "base/Enum.h"
#include "base/Signal.h"
#include "core/framework/ClientCoreComponent.h"

namespace velmora {

VELMORA_ENUM(ShutdownType, None, Restart, Quit);

// Owns the components, at most one of each class. The look-ups work on classes that are only forward-declared.
class GameComponentManager {
 public:
  // The registered T, or a new one. It is neither set up nor initialised.
  template <class T>
  static T& AddComponent() {
    if (const Ptr<T> known = GetComponent<T>()) return *known;
    const Ref<T> created = MakeRef<T>();
    RegisterComponent(created);
    return *created;
  }

  // For a component that joins after the start-up passes. Starting one that is there already is refused, with an
  // error in the log: it would be set up and initialised twice.
  template <class T>
  static T& StartComponent() {
    if (const Ptr<T> known = GetComponent<T>()) {
      LogStartedTwice(TypeName<T>());
      return *known;
    }
    T& component = AddComponent<T>();
    static_cast<ClientCoreComponent&>(component).Setup();
    static_cast<ClientCoreComponent&>(component).Init();
    return component;
  }

  // A component whose class is not exactly T is visited in every frame, since a subclass may update.
  template <class T>
  static void RegisterComponent(const Ref<T>& component) {
    const bool updates = !component || HasOwnUpdate<T>() || typeid(*component) != typeid(T);
    Register(&kKey<T>, component.Get(), component, updates);
  }

  template <class T>
  static Ptr<T> GetComponent() {
    return static_cast<T*>(Find(&kKey<T>));
  }
  static Ptr<ClientCoreComponent> GetComponent(std::string_view typeName);

  // Throws, naming the service, while there is no T.
  template <class T>
  static T& Require(const char* serviceName) {
    void* component = Find(&kKey<T>);
    if (!component) ThrowMissing(serviceName);
    return *static_cast<T*>(component);
  }

  // These do not shut the component down.
  template <class T>
  static void RemoveComponent() {
    Remove(&kKey<T>);
  }
  static void RemoveComponent(std::string_view typeName);

  static void SetUp();
  static void Init();
  static void Update();
  // Shuts the modules down and destroys the components, last first. Not from inside a module's update.
  static void Shutdown(ShutdownType shutdownType);

  // Runs after a shutdown of type Restart. Whoever started the core builds a new one in it.
  static Signal<>& OnRestart();

 private:
  // Its address stands for the class.
  template <class T>
  static inline char kKey = 0;

  static void Register(const void* key, void* typed, Ref<ClientCoreComponent> component, bool updates);
  static void* Find(const void* key);
  static void Remove(const void* key);
  [[noreturn]] static void ThrowMissing(const char* serviceName);
  static void LogStartedTwice(const std::string& typeName);
};

}  // namespace velmora
