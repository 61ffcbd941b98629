#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "base/Exception.h"

namespace velmora {

// Shares an object that has identity. Dereferencing an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> shared) : m_Shared(std::move(shared)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other) : m_Shared(std::move(other.m_Shared)) {}

  T* operator->() const {
    if (!m_Shared) ThrowNullReference(typeid(Ref));
    return m_Shared.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_Shared != nullptr; }

  T* Get() const { return m_Shared.get(); }
  const std::shared_ptr<T>& Shared() const { return m_Shared; }
  long UseCount() const { return m_Shared.use_count(); }
  void Reset() { m_Shared.reset(); }

  // Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(m_Shared));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  std::shared_ptr<T> m_Shared;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Points at a shared object without keeping it alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& ref) : m_Weak(ref.Shared()) {}

  Ref<T> Lock() const { return Ref<T>(m_Weak.lock()); }
  // Holds the object until the end of the expression.
  Ref<T> operator->() const { return Lock(); }
  explicit operator bool() const { return !m_Weak.expired(); }
  void Reset() { m_Weak.reset(); }

 private:
  std::weak_ptr<T> m_Weak;
};

// The result of a lookup that can miss. It owns nothing; dereferencing an empty one throws.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* pointer) : m_Pointer(pointer) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ptr(Ptr<U> other) : m_Pointer(other.Get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ref<U>& ref) : m_Pointer(ref.Get()) {}

  T* operator->() const {
    if (!m_Pointer) ThrowNullReference(typeid(Ptr));
    return m_Pointer;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_Pointer != nullptr; }

  T* Get() const { return m_Pointer; }

  // Empty when the object is not a U.
  template <class U>
  Ptr<U> As() const {
    return dynamic_cast<U*>(m_Pointer);
  }

  friend bool operator==(Ptr left, Ptr right) { return left.m_Pointer == right.m_Pointer; }

 private:
  T* m_Pointer = nullptr;
};

// An object that a reference pool can hand out again.
class IReference {
 public:
  virtual ~IReference() = default;

  // Puts the object back into the state of a new one.
  virtual void Clear() = 0;
};

}  // namespace velmora

template <class T>
struct std::hash<velmora::Ref<T>> {
  size_t operator()(const velmora::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.Get()); }
};
