#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Exception.h"

namespace velmora {

class IReference;

// What a reference pool leaves in an object that was released while Refs to it were still held elsewhere: each of
// those Refs tells it as it lets go, so that the pool can hand the object out once the pool's own is the last.
class IReleaseWatcher {
 public:
  // Called after the Ref has let go, on its thread; the object may be gone by then, so it is named only.
  virtual void OnLetGo(const IReference* object) noexcept = 0;

 protected:
  ~IReleaseWatcher() = default;
  // Set while the object waits for its last holder outside the pool; the pool clears it before it lets go itself.
  static void Watch(IReference& object, IReleaseWatcher* watcher) noexcept;
};

// An object that a reference pool can hand out again.
class IReference {
 public:
  virtual ~IReference() = default;

  // Puts the object back into the state of a new one.
  virtual void Clear() = 0;

 protected:
  IReference() = default;
  // A copy is a new object, which no pool watches.
  IReference(const IReference&) noexcept {}
  IReference& operator=(const IReference&) noexcept { return *this; }

 private:
  template <class T>
  friend class Ref;
  friend class IReleaseWatcher;

  std::atomic<IReleaseWatcher*> m_Watcher = nullptr;
};

inline void IReleaseWatcher::Watch(IReference& object, IReleaseWatcher* watcher) noexcept {
  object.m_Watcher.store(watcher, std::memory_order_release);
}

// Shares an object that has identity. Dereferencing an empty one throws. A Ref to an object that a pool may hand out
// (an IReference) tells the pool when it lets go; one made from a plain shared_ptr of a class that is not an
// IReference does not, and keeps a released object from being handed out again until the pool removes it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> shared) : m_Shared(std::move(shared)), m_Pooled(PooledPart(m_Shared.get())) {}

  Ref(const Ref&) = default;
  Ref(Ref&& other) noexcept : m_Shared(std::move(other.m_Shared)), m_Pooled(std::exchange(other.m_Pooled, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other)
      : m_Shared(std::move(other.m_Shared)), m_Pooled(std::exchange(other.m_Pooled, nullptr)) {}

  ~Ref() { LetGo(); }

  // Copies and moves alike; the value held before is let go as the parameter ends.
  Ref& operator=(Ref other) noexcept {
    m_Shared.swap(other.m_Shared);
    std::swap(m_Pooled, other.m_Pooled);
    return *this;
  }

  T* operator->() const {
    if (!m_Shared) ThrowNullReference(typeid(Ref));
    return m_Shared.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_Shared != nullptr; }

  T* Get() const { return m_Shared.get(); }
  const std::shared_ptr<T>& Shared() const { return m_Shared; }
  long UseCount() const { return m_Shared.use_count(); }
  void Reset() { LetGo(); }

  // Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    Ref<U> cast(std::dynamic_pointer_cast<U>(m_Shared));
    if (cast) cast.m_Pooled = m_Pooled;
    return cast;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  template <class U>
  friend class WeakRef;

  Ref(std::shared_ptr<T> shared, IReference* pooled) : m_Shared(std::move(shared)), m_Pooled(pooled) {}

  static IReference* PooledPart(T* object) {
    if constexpr (std::is_base_of_v<IReference, T>) {
      return const_cast<std::remove_cv_t<T>*>(object);
    } else {
      return nullptr;
    }
  }

  void LetGo() noexcept {
    IReference* const pooled = std::exchange(m_Pooled, nullptr);
    IReleaseWatcher* const watcher = pooled ? pooled->m_Watcher.load(std::memory_order_acquire) : nullptr;
    m_Shared.reset();
    if (watcher) watcher->OnLetGo(pooled);
  }

  std::shared_ptr<T> m_Shared;
  // The object as an IReference, where it is one, so that letting go needs no cast of a class that may be incomplete.
  IReference* m_Pooled = nullptr;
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
  requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& ref) : m_Weak(ref.Shared()), m_Pooled(ref.m_Pooled) {}

  Ref<T> Lock() const {
    std::shared_ptr<T> shared = m_Weak.lock();
    IReference* const pooled = shared ? m_Pooled : nullptr;
    return Ref<T>(std::move(shared), pooled);
  }
  // Holds the object until the end of the expression.
  Ref<T> operator->() const { return Lock(); }
  explicit operator bool() const { return !m_Weak.expired(); }
  void Reset() {
    m_Weak.reset();
    m_Pooled = nullptr;
  }

 private:
  std::weak_ptr<T> m_Weak;
  IReference* m_Pooled = nullptr;  // read only once the object is locked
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

}  // namespace velmora

template <class T>
struct std::hash<velmora::Ref<T>> {
  size_t operator()(const velmora::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.Get()); }
};
