#pragma once

#include <deque>
#include <optional>

#include "core/framework/GameModuleManager.h"
#include "core/framework/ObjectPool.h"

namespace velmora {

// What is left out takes the manager's default; the release interval takes the expire time.
struct ObjectPoolOptions {
  std::optional<float> AutoReleaseInterval;
  std::optional<int> Capacity;
  std::optional<float> ExpireTime;
  int Priority = 0;
};

// Owns the object pools, one for each class and name.
class ObjectPoolManager : public ClientCoreModule {
 public:
  ObjectPoolManager() = default;
  ObjectPoolManager(const ObjectPoolManager&) = delete;
  ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;
  ~ObjectPoolManager() override;

  using Pools = std::vector<Ref<ObjectPoolBase>>;
  using Condition = std::function<bool(const ObjectPoolBase&)>;

  int Priority() const override { return 90; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // An object is handed to one user at a time.
  template <class T>
  Handle<ObjectPool<T>> CreateSingleSpawnObjectPool(std::string_view name = "", const ObjectPoolOptions& options = {}) {
    return Create<T>(name, false, options);
  }
  template <class T>
  Handle<ObjectPool<T>> CreateMultiSpawnObjectPool(std::string_view name = "", const ObjectPoolOptions& options = {}) {
    return Create<T>(name, true, options);
  }

  template <class T>
  Handle<ObjectPool<T>> GetObjectPool(std::string_view name = "") const {
    return static_cast<ObjectPool<T>*>(GetObjectPool(typeid(T), name).Get());
  }
  Handle<ObjectPoolBase> GetObjectPool(const std::type_info& objectType, std::string_view name = "") const;
  Handle<ObjectPoolBase> GetObjectPool(std::string_view fullName) const;
  Pools GetObjectPools(const Condition& condition) const;
  // Sorted by ascending priority, or else in the order of their creation.
  Pools GetAllObjectPools(bool sort = false) const;
  int Count() const { return static_cast<int>(m_ObjectPools.size()); }

  template <class T>
  bool HasObjectPool(std::string_view name = "") const {
    return static_cast<bool>(GetObjectPool(typeid(T), name));
  }

  // True when there was such a pool.
  bool DestroyObjectPool(Handle<ObjectPoolBase> pool);
  template <class T>
  bool DestroyObjectPool(std::string_view name = "") {
    return HasObjectPool<T>(name) && DestroyObjectPool(GetObjectPool(typeid(T), name));
  }

  void Release();
  void ReleaseAllUnused();

 protected:
  virtual ObjectPoolLimits LimitsFor(std::string_view name, const ObjectPoolOptions& options) const;

 private:
  template <class T>
  Handle<ObjectPool<T>> Create(std::string_view name, bool allowMultiSpawn, const ObjectPoolOptions& options) {
    const auto pool = MakeRef<ObjectPool<T>>(typeid(T), std::string(name), allowMultiSpawn, LimitsFor(name, options));
    Add(pool);
    return pool;
  }
  void Add(Ref<ObjectPoolBase> pool);
  // Moves a pool's wait into m_Waits, and back into the pool.
  void Adopt(ObjectPoolBase& pool);
  static void Leave(ObjectPoolBase& pool);
  void CloseGaps();

  // In the order of the pools' creation, and where they stay while the pools live: a frame walks these alone. A pool
  // that left leaves a gap until the next frame.
  std::deque<ObjectPoolWait> m_Waits;
  bool m_HasGaps = false;
  Pools m_ObjectPools;
};

class ObjectPoolComponent : public ModuleComponent<ObjectPoolManager> {};

}  // namespace velmora
