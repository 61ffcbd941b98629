#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Trackable.h"

namespace velmora {

// What an object pool keeps: a wrapper around the thing that is really reused, its target.
class PooledObject : public Trackable {
 public:
  // The address of the target, by which a pool can also find the object.
  virtual const void* TargetAddress() const = 0;
  // False keeps the object until the pool shuts down.
  virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // Frees the target. The object has left the pool.
  virtual void Release(bool isShutdown) = 0;

  std::string Name;
  bool Locked = false;
  int Priority = 0;  // Lower is released first.
  // In universal time: a pool only compares it with its own clock, and the local time took a conversion through the
  // time zone at every spawn and unspawn.
  DateTime LastUseTime = Clock::UtcNow();
};

// The base of the core's pooled objects. A subclass owns its target and passes the address.
class ObjectBase : public PooledObject {
 public:
  ObjectBase(std::string name, const void* target, bool locked = false, int priority = 0);

  const void* TargetAddress() const override { return m_Target; }

 private:
  const void* m_Target;
};

struct ObjectInfo {
  bool IsInUse() const { return SpawnCount > 0; }

  std::string Name;
  bool Locked = false;
  int Priority = 0;
  DateTime LastUseTime;
  int SpawnCount = 0;
};

// Names an entry of a pool: by any kind of pointer to the pooled object or to its target.
struct PoolKey {
  template <class T>
  PoolKey(T* pointer) : IsObject(std::is_convertible_v<T*, const PooledObject*>) {
    Address = static_cast<std::conditional_t<std::is_convertible_v<T*, const PooledObject*>, const PooledObject*, T*>>(
        pointer);
  }
  template <class Pointer>
  requires requires(Pointer pointer) { pointer.Get(); }
  PoolKey(const Pointer& pointer) : PoolKey(pointer.Get()) {}

  bool IsObject;
  const void* Address;
};

struct ObjectPoolLimits {
  static constexpr float kNever = std::numeric_limits<float>::max();

  float AutoReleaseInterval = kNever;
  int Capacity = std::numeric_limits<int>::max();
  float ExpireTime = kNever;
  int Priority = 0;
};

class ObjectPoolBase;

// A pool's wait for its next release. The pools of a manager keep theirs together in the manager, which walks them in
// every frame without reading the pools themselves.
struct ObjectPoolWait {
  float Elapsed = 0;
  float Interval = ObjectPoolLimits::kNever;
  // Empty once the pool has left its manager.
  ObjectPoolBase* Pool = nullptr;
};

// Keeps unused objects for their next use. It releases those that have expired, and beyond them as many as it holds
// above its capacity: lowest priority first, then the least recently used.
class ObjectPoolBase : public Trackable {
 public:
  using Objects = std::vector<Ref<PooledObject>>;
  using ReleaseObjectFilterCallback =
      std::function<Objects(Objects candidates, int toReleaseCount, DateTime expireTime)>;

  ObjectPoolBase(const std::type_info& objectType, std::string name, bool allowMultiSpawn, ObjectPoolLimits limits);
  // It points at its own wait.
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  const std::string& Name() const { return m_Name; }
  std::string FullName() const;
  const std::type_info& ObjectType() const { return m_ObjectType; }
  bool AllowMultiSpawn() const { return m_AllowMultiSpawn; }
  int Count() const { return static_cast<int>(m_Objects.size()); }
  int CanReleaseCount() const { return static_cast<int>(GetCanReleaseObjects().size()); }
  std::vector<ObjectInfo> GetAllObjectInfos() const;

  float AutoReleaseInterval() const { return m_Limits.AutoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) { m_Limits.AutoReleaseInterval = m_Wait->Interval = seconds; }
  int Capacity() const { return m_Limits.Capacity; }
  void SetCapacity(int capacity);
  float ExpireTime() const { return m_Limits.ExpireTime; }
  void SetExpireTime(float seconds);
  // The pool's rank when all pools release.
  int Priority() const { return m_Limits.Priority; }
  void SetPriority(int priority) { m_Limits.Priority = priority; }

  bool CanSpawn(std::string_view name = "") const;
  void Unspawn(PoolKey key);
  void SetLocked(PoolKey key, bool locked) { Find(key).Object->Locked = locked; }
  void SetPriority(PoolKey key, int priority) { Find(key).Object->Priority = priority; }

  void Release() { Release(Count() - Capacity()); }
  void Release(int toReleaseCount);
  void Release(const ReleaseObjectFilterCallback& filter) { Release(Count() - Capacity(), filter); }
  void Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter);
  void ReleaseAllUnused();

  void Update(float realElapseSeconds);
  // Releases every object, in use or not.
  void Shutdown();

 protected:
  void RegisterObject(Ref<PooledObject> object, bool spawned);
  Ref<PooledObject> SpawnObject(std::string_view name);

 private:
  friend class ObjectPoolManager;

  struct Entry {
    Ref<PooledObject> Object;
    int SpawnCount = 0;
  };

  bool IsAvailable(const Entry& entry, std::string_view name) const;
  Entry& Find(PoolKey key);
  Objects GetCanReleaseObjects() const;
  // Objects last used before this time have expired; none have when it is the default.
  DateTime ExpiredBefore() const;
  bool MayRelease(int toReleaseCount, DateTime expireTime) const;
  void ReleaseObjects(const Objects& objects);

  const std::type_info& m_ObjectType;
  const std::string m_Name;
  const bool m_AllowMultiSpawn;
  ObjectPoolLimits m_Limits;
  std::vector<Entry> m_Objects;
  // Its own, or its slot in its manager's (ObjectPoolManager::Adopt).
  ObjectPoolWait* m_Wait = &m_OwnWait;
  ObjectPoolWait m_OwnWait;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;

  // `spawned` hands the object out at once.
  void Register(Ref<T> object, bool spawned) { RegisterObject(std::move(object), spawned); }

  // Empty when no object of that name is free.
  Ref<T> Spawn(std::string_view name = "") { return SpawnObject(name).template As<T>(); }

  // A free object, or else the new one that `create` returns.
  template <class Create>
  Ref<T> SpawnOr(Create create) {
    if (Ref<T> object = Spawn()) return object;
    Ref<T> created = create();
    Register(created, true);
    return created;
  }
};

}  // namespace velmora
