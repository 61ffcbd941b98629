#pragma once

#include <concepts>
#include <deque>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "base/AppStatic.h"
#include "base/Ref.h"
#include "core/framework/ClientCoreComponent.h"

namespace velmora {

struct ReferencePoolInfo {
  std::string TypeName;
  int UnusedReferenceCount = 0;
  int UsingReferenceCount = 0;
  int AcquireReferenceCount = 0;
  int ReleaseReferenceCount = 0;
  int AddReferenceCount = 0;
  int RemoveReferenceCount = 0;
};

// Free objects by class, oldest first. Any thread may use it.
class ReferenceStore {
 public:
  using Factory = Ref<IReference> (*)();

  Ref<IReference> Acquire(const std::type_info& type, Factory create);
  void Release(Ref<IReference> reference);
  void Add(const std::type_info& type, Factory create, int count);
  void Remove(const std::type_info& type, int count);
  void ClearAll();
  int Count() const;
  ReferencePoolInfo Info(const std::type_info& type) const;

 private:
  struct ReferenceCollection {
    std::deque<Ref<IReference>> References;
    ReferencePoolInfo Counters;
  };

  mutable std::mutex m_Mutex;
  std::unordered_map<std::type_index, ReferenceCollection> m_Collections;
  std::unordered_set<const IReference*> m_Released;
};

// Reusable objects. A released object is cleared at once, but not handed out again while a Ref to it is left, and
// releasing it a second time does nothing. Point at a pooled object with a Ref or a Handle: a WeakRef cannot tell one
// use from the next. `Pool` names the pool and says what releasing nothing does.
template <class Pool>
class BasicReferencePool {
 public:
  template <std::derived_from<IReference> T>
  static Ref<T> Acquire() {
    return Ref<T>(std::static_pointer_cast<T>(Store().Acquire(typeid(T), &Create<T>).Shared()));
  }

  // The object is filed under its own class.
  static void Release(Ref<IReference> reference) {
    if (!reference) return Pool::OnEmptyRelease();
    Store().Release(std::move(reference));
  }

  template <std::derived_from<IReference> T>
  static void Add(int count) {
    Store().Add(typeid(T), &Create<T>, count);
  }
  template <std::derived_from<IReference> T>
  static void Remove(int count) {
    Store().Remove(typeid(T), count);
  }
  template <std::derived_from<IReference> T>
  static void RemoveAll() {
    Remove<T>(Info<T>().UnusedReferenceCount);
  }
  template <std::derived_from<IReference> T>
  static ReferencePoolInfo Info() {
    return Store().Info(typeid(T));
  }

  static void ClearAll() { Store().ClearAll(); }
  // The number of classes that the pool has seen.
  static int Count() { return Store().Count(); }

 private:
  struct OwnStore : ReferenceStore {};
  static ReferenceStore& Store() { return AppStatic<OwnStore>(); }

  template <class T>
  static Ref<IReference> Create() {
    return MakeRef<T>();
  }
};

// The core's pool.
struct ReferencePool : BasicReferencePool<ReferencePool> {
  static void OnEmptyRelease() { throw ClientCoreException("Reference is invalid."); }
};

// The pool as a component, for a host that wants to see it among the others. The pool needs no set-up, so the core
// does not add it.
class ReferencePoolComponent : public ClientCoreComponent {};

}  // namespace velmora
