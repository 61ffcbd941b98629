#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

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

// Released objects by class, oldest first. One that is still held elsewhere waits apart until its last holder outside
// lets go (the Refs tell the store), so that an acquisition takes the oldest free one at once however many wait. Any
// thread may use it.
class ReferenceStore : IReleaseWatcher {
 public:
  using Factory = Ref<IReference> (*)();

  ReferenceStore() = default;
  ReferenceStore(const ReferenceStore&) = delete;
  ReferenceStore& operator=(const ReferenceStore&) = delete;
  ~ReferenceStore();

  Ref<IReference> Acquire(const std::type_info& type, Factory create);
  void Release(Ref<IReference> reference);
  void Add(const std::type_info& type, Factory create, int count);
  void Remove(const std::type_info& type, int count);
  void ClearAll();
  int Count() const;
  ReferencePoolInfo Info(const std::type_info& type) const;

 private:
  // By the order of release.
  using Released = std::map<uint64_t, Ref<IReference>>;

  struct ReferenceCollection {
    Released References;  // The free ones, first in first out.
    Released Held;
    ReferencePoolInfo Counters;
  };

  // Where a released object is filed; Collection is empty until its Clear has returned.
  struct Filed {
    ReferenceCollection* Collection = nullptr;
    uint64_t Order = 0;
  };

  void OnLetGo(const IReference* object) noexcept override;
  // Files a cleared object as free, or as held where a Ref outside still points at it.
  void File(ReferenceCollection& collection, Ref<IReference> reference);
  // Moves a held object that nothing outside points at any more to the free ones.
  void FreeIfLetGo(ReferenceCollection& collection, Released::iterator held);
  // Stops watching the held objects, before they are let go or the store goes.
  void StopWatching();

  mutable std::mutex m_Mutex;
  std::unordered_map<std::type_index, ReferenceCollection> m_Collections;
  std::unordered_map<const IReference*, Filed> m_Released;
  uint64_t m_LastOrder = 0;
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
  struct OwnStore final : ReferenceStore {};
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
