#pragma once

#include <concepts>
#include <memory>

#include "base/Ref.h"

namespace velmora {

// Tells whether something still exists, without keeping it alive. A default one never ends.
class Lifetime {
 public:
  Lifetime() = default;

  bool IsAlive() const { return !m_Alive || *m_Alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Trackable;
  explicit Lifetime(std::shared_ptr<const bool> alive) : m_Alive(std::move(alive)) {}

  std::shared_ptr<const bool> m_Alive;
};

// Base of everything that handles point at and delegates call. A copy is a new identity.
// An object's first Handle or Delegate must be made on the thread that owns it.
class Trackable : public std::enable_shared_from_this<Trackable> {
 public:
  Trackable() = default;
  Trackable(const Trackable&) : enable_shared_from_this() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable();

  Lifetime Life() const;

 protected:
  // The object counts as gone from now on, although its memory may live a little longer.
  void EndLife();
  // For a recycled object: the handles and delegates made so far go empty, and later ones work.
  void RenewLife();

 private:
  mutable std::shared_ptr<bool> m_Alive;
};

// Shares an object that was made by MakeRef; empty for any other.
template <std::derived_from<Trackable> T>
Ref<T> RefTo(T* object) {
  auto owner = object ? object->weak_from_this().lock() : nullptr;
  return owner ? Ref<T>(std::shared_ptr<T>(std::move(owner), object)) : nullptr;
}

// Points weakly at a Trackable and tests as empty once that is gone. Dereferencing an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* object)
      : m_Object(object), m_Life(object ? object->Life() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Ref<U>& ref) : Handle(ref.Get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(Ptr<U> pointer) : Handle(pointer.Get()) {}

  T* Get() const { return m_Life.IsAlive() ? m_Object : nullptr; }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowNullReference(typeid(Handle));
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = nullptr; }

  // Empty when the object is not a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Handle<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* m_Object = nullptr;
  Lifetime m_Life;
};

}  // namespace velmora
